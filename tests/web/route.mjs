// Plays an episode's route on the phone by touch, from the home page to the end page, and checks that each
// step leaves the screen, and the end page, as the headless game draws them. The headless game plays each step
// first and says where each touch lands and how long it waits before it. ctest plays the study's; the others
// are run by hand:
//   node tests/web/route.mjs episode3
import {readFileSync} from 'node:fs';

import {Headless, load, looksLike, playTouches, runCase, source, trouble} from './phone.mjs';

/// The end page's score, in the stage's units.
const score = {x: 70, y: 232, w: 205, h: 66};

/// Plays the route a step at a time, and compares the screen that each step leaves with the desktop's.
async function playsToTheEnd({phone, site}, episode) {
  const route = `${source}/walkthroughs/episode${episode}.route`;
  const steps = readFileSync(route, 'utf8').split('\n').filter(line => line.startsWith('step ')).length;
  const headless = new Headless();
  try {
    await load(phone, site + '?timings');
    for (let step = 1; step <= steps; ++step) {
      const touches = await headless.play(...(step === 1 ? [`new ${episode}`] : []), `route ${route} ${step}`);
      const shot = await headless.shot();
      await playTouches(phone, touches);
      if (step < steps) {
        await looksLike(phone, shot, `episode${episode}-step-${String(step).padStart(2, '0')}`);
      } else {
        await headless.run('expect page finalpages');
        // The last step ends with a wait of its own, and an end page may move for ever. The score, like the
        // countdown, follows the clock.
        await looksLike(phone, shot, `end-page-${episode}`, {seconds: 15, ignored: [score]});
      }
    }
    const said = trouble(phone);
    if (said.length) throw new Error('the page reported trouble:\n' + said.join('\n'));
    // Pictures are decoded ahead within a budget. One given up and decoded again and again for the same plan
    // is the page deciding against itself, and its thread is spent on that.
    const again = await phone.page.evaluate(() => {
      const times = new Map();
      for (const {picture, plan} of tarselTimings.decoded) {
        const key = `${picture} for plan ${plan}`;
        times.set(key, (times.get(key) || 0) + 1);
      }
      return [...times].filter(([, count]) => count > 2).map(([key, count]) => `${key}: ${count} times`);
    });
    if (again.length) throw new Error('pictures decoded again for the same plan:\n' + again.slice(0, 10).join('\n'));
  } finally {
    headless.close();
  }
}

const cases = {};
for (let episode = 1; episode <= 8; ++episode) cases['episode' + episode] = on => playsToTheEnd(on, episode);
await runCase(cases);
