// What the page does round the game on a phone: sound from the first touch on and none while hidden, links
// in a tab of their own, a prompt to turn the phone, and a manifest and icons for the home screen.
//   node tests/web/page.mjs sound | links | upright | manifest
import {Headless, keep, load, playTouches, runCase, screen, sleep, until, watchCalls} from './phone.mjs';

/// Lets the test see what the page's sound does: each audio context made, and each sound started.
async function watchSound(page) {
  await page.evaluateOnNewDocument(() => {
    const Real = window.AudioContext;
    window.heard = {contexts: [], started: [], decoded: 0, made: 0};
    // What the sounds are decoded into: a buffer made for a part of the music, or one decoded whole.
    const {decodeAudioData, createBuffer} = BaseAudioContext.prototype;
    BaseAudioContext.prototype.decodeAudioData = function(...args) {
      ++heard.decoded;
      return decodeAudioData.apply(this, args);
    };
    BaseAudioContext.prototype.createBuffer = function(...args) {
      ++heard.made;
      return createBuffer.apply(this, args);
    };
    window.AudioContext = class extends Real {
      constructor(...options) {
        super(...options);
        heard.contexts.push(this);
      }
    };
    // The music that is to play still, and when each part of it ends.
    const live = new Set();
    const {start, stop} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.stop = function(...when) {
      live.delete(this);
      return stop.apply(this, when);
    };
    AudioBufferSourceNode.prototype.start = function(...when) {
      const scheduled = when.length ? when[0] : null;
      // A part of the music may fill only some of its buffer.
      const sound = {loop: this.loop, length: when[2] ?? this.buffer.duration, state: this.context.state,
                     visible: document.visibilityState, when: scheduled, beside: 0};
      if (scheduled !== null || this.loop) {
        const from = scheduled ?? this.context.currentTime;
        sound.beside = [...live].filter(other => other.loop || other.ends > from + 1e-6).length;
        this.ends = from + sound.length;
        live.add(this);
        this.addEventListener('ended', () => live.delete(this));
      }
      heard.started.push(sound);
      return start.apply(this, when);
    };
  });
}

/// The music is the sounds started at a time of their own: each part of the loop when the one before it ends,
/// or, the loop started again, once all that came before has stopped: none plays beside another. A sound
/// started at once while the page was hidden would be heard when it shows.
const soundState = page => page.evaluate(() => {
  const music = heard.started.filter(sound => sound.when !== null || sound.loop);
  const again = music.filter((part, at) => at && Math.abs(part.when - music[at - 1].when - music[at - 1].length) > 1e-6);
  return {
    contexts: heard.contexts.map(context => context.state),
    started: heard.started.length,
    music: music.length,
    loops: music.filter(sound => sound.loop).length,
    startedAgain: again.length,
    beside: music.filter(part => part.beside).length,
    whileHidden: heard.started.filter(sound => sound.when === null && sound.visible !== 'visible').length,
    decoded: heard.decoded,
    made: heard.made,
  };
});

const cases = {
  /// Silent until the first touch, as a phone's browser wants; then the touch's sound and, in the room, the
  /// music; suspended while the page is hidden, and on again when it shows.
  async sound({phone, site}) {
    await watchSound(phone.page);
    const headless = new Headless();
    try {
      await load(phone, site);
      await phone.page.waitForNetworkIdle({idleTime: 500});
      let now = await soundState(phone.page);
      if (now.contexts.length !== 1 || now.contexts[0] === 'running' || now.started) {
        throw new Error('there was sound before the first touch: ' + JSON.stringify(now));
      }
      await playTouches(phone, await headless.play('new 1'));
      await until(phone, async () => (now = await soundState(phone.page)).music >= 2, 'the music');
      if (now.contexts[0] !== 'running' || now.started < 2) throw new Error('no sound: ' + JSON.stringify(now));

      const other = await phone.browser.newPage();
      await other.bringToFront();
      await until(phone, async () => (await soundState(phone.page)).contexts[0] === 'suspended', 'silence');
      await sleep(1500);
      now = await soundState(phone.page);
      if (now.whileHidden) throw new Error('a sound started while the page was hidden: ' + JSON.stringify(now));
      await phone.page.bringToFront();
      await other.close();
      await until(phone, async () => (await soundState(phone.page)).contexts[0] === 'running', 'sound again');
      // The music plays on, its parts end to end: activating starts it again once at most, as the desktop
      // does, and never beside itself.
      await playTouches(phone, await headless.play('tap mv9'));
      const heardBefore = now.music;
      await until(phone, async () => (now = await soundState(phone.page)).music > heardBefore + 1, 'more music');
      if (now.whileHidden || now.loops || now.startedAgain > 1 || now.beside) {
        throw new Error('the music did not go on as one loop: ' + JSON.stringify(now));
      }
      // However long it plays, the music holds three buffers, which its parts are decoded into in turn: the
      // short sounds alone are decoded whole.
      const short = await phone.page.evaluate(async () =>
          Object.values((await (await fetch('art/index.json')).json()).sounds).filter(entry => !entry[3]).length);
      if (now.made > 3 || now.decoded > short) {
        throw new Error(`the music made ${now.made} buffers, and ${now.decoded - short} of its parts were decoded ` +
                        `whole, as ${now.music} parts played`);
      }
      const said = phone.log.filter(line => /cannot be played|no Web Audio/.test(line));
      if (said.length) throw new Error(said.join('\n'));
    } finally {
      headless.close();
    }
  },

  /// The game's links open in a tab of their own, which cannot reach back to the game; only web links open.
  async links({phone, site}) {
    await watchCalls(phone.page);
    const headless = new Headless();
    try {
      await load(phone, site);
      const opened = link => phone.browser.waitForTarget(target => target.url() === link, {timeout: 10000});
      const episodeOne = new URL('pages/episode1.html', site).href;
      const [walkthrough] = await Promise.all([
        opened(episodeOne), headless.play('new 1', 'tap walk_btn', 'tap vid_Btn').then(t => playTouches(phone, t))]);
      const tab = await walkthrough.page();
      await tab.waitForFunction(() => document.readyState === 'complete');
      if (await tab.evaluate(() => window.opener !== null)) throw new Error('the walkthrough can reach the game');
      if (!/Study|step/i.test(await tab.evaluate(() => document.body.innerText))) {
        throw new Error('the walkthrough page is not served: ' + (await tab.evaluate(() => document.title)));
      }
      await tab.close();

      const before = phone.browser.targets().length;
      for (const link of ['javascript:alert(1)', 'file:///etc/hostname', 'data:text/html,<p>hi', 'mailto:a@b.c',
                          'not a link']) {
        await phone.page.evaluate(link => pageCalls.open(link), link);
      }
      const web = new URL('pages/episode2.html', site).href;
      await Promise.all([opened(web), phone.page.evaluate(link => pageCalls.open(link), web)]);
      await sleep(500);
      const others = phone.browser.targets().filter(target => target.type() === 'page').map(target => target.url());
      if (phone.browser.targets().length !== before + 1) throw new Error('other links opened: ' + others.join(', '));
      const refused = phone.log.filter(line => line.startsWith('tarsel: this link is not opened'));
      if (refused.length !== 5) throw new Error('not every refused link was reported:\n' + refused.join('\n'));
    } finally {
      headless.close();
    }
  },

  /// Held upright, the page asks to be turned; on its side, it shows the game.
  async upright({phone, site}) {
    await load(phone, site);
    const prompt = () => phone.page.$eval('#turn', turn => {
      const box = turn.getBoundingClientRect();
      return {shown: getComputedStyle(turn).display !== 'none', covers: box.width >= innerWidth && box.height >= innerHeight};
    });
    if ((await prompt()).shown) throw new Error('the prompt shows on a phone on its side');
    await phone.page.setViewport({...screen, width: screen.height, height: screen.width, isLandscape: false});
    await sleep(300);
    keep('upright', await phone.page.screenshot());
    const upright = await prompt();
    if (!upright.shown || !upright.covers) throw new Error('upright, the page does not ask to be turned');
    if (!/turn/i.test(await phone.page.$eval('#turn', turn => turn.innerText))) throw new Error('the prompt says nothing');
    await phone.page.setViewport(screen);
    await sleep(300);
    if ((await prompt()).shown) throw new Error('turned back, the prompt stays');
    const size = await phone.page.evaluate(() => [tarselPage.size().width, tarselPage.size().height]);
    if (size[0] <= size[1]) throw new Error('turned back, the canvas is not on its side: ' + size);
  },

  /// The manifest gives a full-screen landscape game, and its icons are the sizes that it says.
  async manifest({phone, site}) {
    await load(phone, site);
    const browser = await phone.page.createCDPSession();
    const {url, errors, data} = await browser.send('Page.getAppManifest');
    if (!url || errors.length) throw new Error('the manifest: ' + JSON.stringify(errors));
    const manifest = JSON.parse(data);
    for (const [field, wanted] of [['display', 'fullscreen'], ['orientation', 'landscape'], ['name', 'Tarsel']]) {
      if (manifest[field] !== wanted) throw new Error(`the manifest's ${field} is ${manifest[field]}`);
    }
    const start = new URL(manifest.start_url, url).href;
    if (start !== site) throw new Error('the manifest starts at ' + start);
    const sizes = manifest.icons.map(icon => icon.sizes);
    if (!sizes.includes('192x192') || !sizes.includes('512x512')) throw new Error('icons of ' + sizes);
    for (const icon of manifest.icons) {
      const drawn = await phone.page.evaluate(async source => {
        const image = new Image();
        image.src = source;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, new URL(icon.src, url).href);
      if (drawn !== icon.sizes) throw new Error(`${icon.src} is ${drawn}, not ${icon.sizes}`);
    }
    const {installabilityErrors} = await browser.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) {
      throw new Error('the browser would not add it to the home screen: ' + JSON.stringify(installabilityErrors));
    }
    const touchIcon = await phone.page.$eval('link[rel="apple-touch-icon"]', link => link.href);
    const answer = await phone.page.evaluate(async link => (await fetch(link)).status, touchIcon);
    if (answer !== 200) throw new Error('the touch icon is missing');
  },
};

await runCase(cases);
