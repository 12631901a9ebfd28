// The saved games in the browser's storage: hidden or left, the page saves what the desktop would save; a
// reload and Continue bring the game back; a damaged save is set aside and reported, and the episode starts
// afresh; full storage is reported and play goes on.
//   node tests/web/saves.mjs reload | damaged | full | hidden | left
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

import {Headless, load, looksLike, playTouches, runCase, source, trouble, until} from './phone.mjs';

const route = `${source}/walkthroughs/episode1.route`;
const key = 'tarsel/TARSELBY1';

/// The study's save as the browser keeps it, as an object; null if there is none.
async function stored(page) {
  const text = await page.evaluate(name => localStorage.getItem(name), key);
  return text === null ? null : JSON.parse(text);
}

/// What follows the clock, which the page and the headless game do not share.
const timed = new Set(['timeCnt', 'score']);

/// The keys on which two saves differ, the timed ones aside.
function differences(saved, wanted) {
  const keys = new Set([...Object.keys(saved || {}), ...Object.keys(wanted)]);
  return [...keys].filter(name => !timed.has(name) &&
                                  JSON.stringify((saved || {})[name]) !== JSON.stringify(wanted[name]));
}

function sameSave(saved, wanted, what) {
  const differ = differences(saved, wanted);
  if (differ.length) {
    throw new Error(`${what}: the save differs from the desktop's in ${differ.length} keys: ` +
                    differ.slice(0, 8).map(name => `${name} ${JSON.stringify((saved || {})[name])} ≠ ` +
                                                   JSON.stringify(wanted[name])).join('; '));
  }
}

/// Puts the page behind another tab, as switching apps does, and brings it back.
async function hideAndShow(phone, whileHidden = async () => {}) {
  const other = await phone.browser.newPage();
  await other.bringToFront();
  await until(phone, () => phone.page.evaluate(() => document.visibilityState === 'hidden'), 'the page hidden');
  await whileHidden();
  await phone.page.bringToFront();
  await other.close();
}

/// The study played to the end of a step of its route, headless, with the save that leaving would write.
async function studyUpTo(steps, work) {
  const folder = join(work, 'desktop');
  const headless = new Headless({dataFolder: folder});
  const touches = await headless.play('new 1', `route ${route} ${steps}`);
  const shot = await headless.shot();
  await headless.run('deactivate');
  const save = JSON.parse(readFileSync(join(folder, 'TARSELBY1.json'), 'utf8'));
  return {headless, touches, shot, save};
}

/// Ways in which a save can come to be damaged, and what each leaves in its entry.
const damages = [
  ['cut short', save => JSON.stringify(save).slice(0, 700)],
  ['not a saved game', () => '[1, 2, 3]'],
  ['of an impossible value', save => JSON.stringify({...save, LevelCountNum: 'many'})],
  ['of an unknown key', save => JSON.stringify({...save, spareKey: 1})],
];

/// Fills the browser's storage for the page's address, until not one more character fits.
async function fillStorage(page) {
  return page.evaluate(() => {
    let chunk = 'x'.repeat(1 << 20), filler = 0;
    for (;;) {
      try {
        localStorage.setItem('filler' + filler++, chunk);
      } catch (error) {
        if (chunk.length === 1) return error.name;
        chunk = chunk.slice(0, chunk.length / 2);
      }
    }
  });
}

const cases = {
  /// Each damaged save is set aside under a name of its own, and reported; the episode starts afresh.
  async damaged({phone, site, work}) {
    const {headless: played, save} = await studyUpTo(1, work);
    played.close();
    const headless = new Headless();
    try {
      const toTitle = await headless.play('while not page home: wait 100', 'tap play_btn', 'tap next_btns', 'tap m1');
      const title = await headless.shot();
      const toGame = await headless.play('tap play_btn');
      const fresh = await headless.shot();
      for (const [damage, spoil] of damages) {
        const text = spoil(save);
        await phone.page.goto(site + 'manifest.webmanifest');
        await phone.page.evaluate((name, text) => {
          localStorage.clear();
          localStorage.setItem(name, text);
        }, key, text);
        await load(phone, site);
        await playTouches(phone, toTitle);
        await looksLike(phone, title, 'title-after-a-save-' + damage.replaceAll(' ', '-'));
        const report = phone.log.find(line => line.startsWith(`tarsel: ${key} is damaged`));
        const aside = report && report.match(/kept as (\S+)$/);
        if (!aside) throw new Error(`a save ${damage} is not reported as set aside:\n${phone.log.join('\n')}`);
        const kept = await phone.page.evaluate(name => localStorage.getItem(name), aside[1]);
        if (kept !== text) throw new Error(`a save ${damage} is not kept whole as ${aside[1]}`);
        await playTouches(phone, toGame);
        await looksLike(phone, fresh, 'new-game-after-a-save-' + damage.replaceAll(' ', '-'));
      }
    } finally {
      headless.close();
    }
  },

  /// With the browser's storage full, saving is reported and play goes on.
  async full({phone, site}) {
    const headless = new Headless();
    try {
      const first = await headless.play('new 1', `route ${route} 1`);
      const firstShot = await headless.shot();
      await headless.run('deactivate');
      await headless.run('activate');
      const second = await headless.play(`route ${route} 2`);
      const secondShot = await headless.shot();
      await load(phone, site);
      const full = await fillStorage(phone.page);
      if (full !== 'QuotaExceededError') throw new Error('the storage was not filled but said ' + full);
      await playTouches(phone, first);
      await looksLike(phone, firstShot, 'before-saving-to-full-storage');
      phone.log.length = 0;
      await hideAndShow(phone);
      if (!phone.log.includes(`tarsel: ${key} cannot be saved: the browser's storage is full`)) {
        throw new Error('full storage was not reported:\n' + phone.log.join('\n'));
      }
      await playTouches(phone, second);
      await looksLike(phone, secondShot, 'played-on-after-full-storage');
    } finally {
      headless.close();
    }
  },

  /// Hidden, the page saves the game as the desktop would; only then, since the game saves at no step of these.
  async hidden({phone, site, work}) {
    const {headless, touches, shot, save} = await studyUpTo(2, work);
    headless.close();
    await load(phone, site);
    await playTouches(phone, touches);
    await looksLike(phone, shot, 'before-hiding');
    if (differences(await stored(phone.page), save).length === 0) throw new Error('the game was saved before');
    await hideAndShow(phone, async () => sameSave(await stored(phone.page), save, 'hidden'));
  },

  /// Left for another address, the page saves the game too.
  async left({phone, site, work}) {
    const {headless, touches, shot, save} = await studyUpTo(2, work);
    headless.close();
    await load(phone, site);
    await playTouches(phone, touches);
    await looksLike(phone, shot, 'before-leaving');
    if (differences(await stored(phone.page), save).length === 0) throw new Error('the game was saved before');
    await phone.page.goto(site + 'manifest.webmanifest');
    sameSave(await stored(phone.page), save, 'left');
  },

  /// Reloaded in mid-game, the page comes back to the home page; Continue goes back to where the game was.
  async reload({phone, site, work}) {
    const {headless, touches, shot} = await studyUpTo(3, work);
    try {
      await headless.run('restart');
      const back = await headless.play('continue 1');
      const continued = await headless.shot();
      await load(phone, site);
      await playTouches(phone, touches);
      await looksLike(phone, shot, 'before-the-reload');
      phone.log.length = 0;
      await phone.page.reload({waitUntil: 'load'});
      await until(phone, () => phone.log.includes('the first picture is up'), 'the first picture');
      await playTouches(phone, back);
      await looksLike(phone, continued, 'continued-after-the-reload');
      const said = trouble(phone);
      if (said.length) throw new Error('the page reported trouble:\n' + said.join('\n'));
    } finally {
      headless.close();
    }
  },
};

await runCase(cases);
