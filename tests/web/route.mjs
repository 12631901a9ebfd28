// Plays an episode's route on the phone by touch, from the home page to the end page, and checks that the end
// page looks as the headless game draws it. The headless game plays the route first and says where each touch
// lands and how long it waits before it. ctest plays the study's; the others are run by hand:
//   node tests/web/route.mjs episode3
import {Headless, load, looksLike, playTouches, runCase, source, trouble} from './phone.mjs';

/// The end page's score, in the stage's units.
const score = {x: 70, y: 232, w: 205, h: 66};

async function playsToTheEnd({phone, site}, episode) {
  const headless = new Headless();
  try {
    const touches = await headless.play(`new ${episode}`, `route ${source}/walkthroughs/episode${episode}.route`,
                                        'expect page finalpages');
    const end = await headless.shot();
    await load(phone, site);
    await playTouches(phone, touches);
    // The last step ends with a wait of its own, and an end page may move for ever. The score, like the
    // countdown, follows the clock.
    await looksLike(phone, end, `end-page-${episode}`, {seconds: 15, ignored: [score]});
    const said = trouble(phone);
    if (said.length) throw new Error('the page reported trouble:\n' + said.join('\n'));
  } finally {
    headless.close();
  }
}

const cases = {};
for (let episode = 1; episode <= 8; ++episode) cases['episode' + episode] = on => playsToTheEnd(on, episode);
await runCase(cases);
