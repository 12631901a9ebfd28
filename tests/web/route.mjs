// Plays an episode's route on the phone by touch, from the home page to the end page, and checks that each
// step leaves the screen, and the end page, as the headless game draws them, and that the pictures kept
// decoded at the end are only those that the end page leads to. The headless game plays each step first and
// says where each touch lands and how long it waits before it. ctest plays the study's; the others
// are run by hand:
//   node tests/web/route.mjs episode3
import {readFileSync} from 'node:fs';

import {Headless, load, looksLike, playTouches, runCase, sleep, source, tap, trouble, until} from './phone.mjs';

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
    await keepsOnlyWhatTheEndLeadsTo(phone, headless, episode);
  } finally {
    headless.close();
  }
}

/// The room's pictures that the page keeps decoded just now, each as 'file:offset' of the file that the index
/// lists first for it, and a way to name the headless game's pictures so.
async function heldOfRoom(phone, episode) {
  await sleep(2000);  // for decodes under way to end
  const {held, packs} = await phone.page.evaluate(async () => ({
    held: tarselTimings.held, packs: (await (await fetch('art/index.json')).json()).packs}));
  const named = ({file, offset}) => {
    const name = file.replace(/^.*\/art\//, '').replace(/\.pictures$/, '');
    const entry = (packs[name] ? packs[name][2] : []).find(listed => listed[0] === offset);
    return entry && entry[5] ? entry[5] : name + ':' + offset;
  };
  return {held: held.filter(key => key.startsWith(`room${episode}/`)), named};
}

/// On the end page a close-up is several pages away: the room keeps decoded only what the end page draws and
/// what its button Again leads to, the page with Play and the room's view of a new game. Gone home, to the
/// shell's pages, it keeps nothing of the room.
async function keepsOnlyWhatTheEndLeadsTo(phone, headless, episode) {
  const middleOf = async path => {
    const [x, y, w, h] = JSON.parse(await headless.run('where ' + path)).box;
    return [x + w / 2, y + h / 2];
  };
  const home = await middleOf('hm_btn');
  const reached = [JSON.parse(await headless.run('pictures'))];
  for (const button of ['again_btn', 'next_btns']) {
    await headless.run('tap ' + button);
    reached.push(JSON.parse(await headless.run('pictures')));
  }
  // Home asks first, in the game as on the end page.
  await headless.run('tap hm_btn');
  const yes = await middleOf('hmeyes_Btn');
  const {held, named} = await heldOfRoom(phone, episode);
  const allowed = new Set(reached.flat().map(named));
  const beyond = held.filter(key => !allowed.has(key));
  if (beyond.length) throw new Error('the end page keeps pictures that it does not lead to:\n' + beyond.join('\n'));
  await tap(phone, ...home);
  await sleep(1000);
  await tap(phone, ...yes);
  await until(phone, () => phone.page.evaluate(() => document.getElementById('stage').dataset.page !== 'finalpages'),
              'the shell');
  const left = (await heldOfRoom(phone, episode)).held;
  if (left.length) throw new Error('the shell keeps pictures of the room left:\n' + left.join('\n'));
}

const cases = {};
for (let episode = 1; episode <= 8; ++episode) cases['episode' + episode] = on => playsToTheEnd(on, episode);
await runCase(cases);
