// The browser's word on the network is the game's: offline, the connection pop-up shows; online, it goes and
// play resumes; its OK saves and closes the game.
//   node tests/web/network.mjs resumes | closes
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

import {Headless, load, looksLike, playTouches, runCase, source, until} from './phone.mjs';

const route = `${source}/walkthroughs/episode1.route`;

/// The study's first step, and the page's art all come, so that going offline cuts off no picture.
async function firstStep(phone, site, headless) {
  const touches = await headless.play('new 1', `route ${route} 1`);
  const shot = await headless.shot();
  await load(phone, site);
  await playTouches(phone, touches);
  await looksLike(phone, shot, 'online');
  await phone.page.waitForNetworkIdle({idleTime: 500});
}

async function goOffline(phone, headless) {
  await headless.run('network down');
  const popUp = await headless.shot();
  await phone.page.setOfflineMode(true);
  await looksLike(phone, popUp, 'offline');
  if (await phone.page.evaluate(() => navigator.onLine)) throw new Error('the browser is online');
}

const cases = {
  async resumes({phone, site}) {
    const headless = new Headless();
    try {
      await firstStep(phone, site, headless);
      await goOffline(phone, headless);
      await headless.run('network up');
      const back = await headless.shot();
      await phone.page.setOfflineMode(false);
      await looksLike(phone, back, 'online-again');
      const touches = await headless.play(`route ${route} 2`);
      const shot = await headless.shot();
      await playTouches(phone, touches);
      await looksLike(phone, shot, 'played-on-online-again');
    } finally {
      headless.close();
    }
  },

  async closes({phone, site, work}) {
    const folder = join(work, 'desktop');
    const headless = new Headless({dataFolder: folder});
    try {
      await firstStep(phone, site, headless);
      await goOffline(phone, headless);
      await playTouches(phone, await headless.play('tap okBtn'));
      const save = JSON.parse(readFileSync(join(folder, 'TARSELBY1.json'), 'utf8'));
      await until(phone, () => phone.page.evaluate(() => !document.getElementById('note').hidden), 'the note');
      const note = await phone.page.$eval('#note', note => note.innerText);
      if (!/closed.*saved/.test(note)) throw new Error('the note says: ' + note);
      const saved = JSON.parse(await phone.page.evaluate(() => localStorage.getItem('tarsel/TARSELBY1')));
      // The countdown and the score follow the clock, which the two do not share.
      for (const timed of ['timeCnt', 'score']) delete saved[timed], delete save[timed];
      if (JSON.stringify(saved) !== JSON.stringify(save)) throw new Error('OK saved another game than the desktop');
      // Its link plays again, once the browser is online.
      await phone.page.setOfflineMode(false);
      phone.log.length = 0;
      await Promise.all([phone.page.waitForNavigation(), phone.page.tap('#note a')]);
      await until(phone, () => phone.log.includes('the first picture is up'), 'the first picture');
    } finally {
      headless.close();
    }
  },
};

await runCase(cases);
