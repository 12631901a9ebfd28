// The page draws each page of the shell, and a close-up of each room, as the desktop draws the same state: the
// headless game goes from page to page, and the phone is touched where it touched.
//   node tests/web/looks.mjs shell | room1 ... room8
import {readFileSync} from 'node:fs';

import {Headless, load, looksLike, playTouches, runCase, source, trouble} from './phone.mjs';

/// Each stop of the tour of the shell: its name, and the commands that go there from the one before.
const shellTour = [
  ['home', 'while not page home: wait 100'],
  ['pre-select', 'tap play_btn'],
  ['select', 'tap next_btns'],
  ['title', 'tap m1'],
  ['sound-settings', 'tap mute_btn'],
  ['title-again', 'tap cls'],
  ['room-view', 'tap play_btn'],
  ['walkthrough-offer', 'tap walk_btn'],
  ['room-view-again', 'tap vidNo_Btn'],
  ['home-confirmation', 'tap hm_btn'],
  ['select-in-play', 'tap hmeyes_Btn'],
  ['title-to-continue', 'tap m1'],
];

/// Plays the stops one after another, on the phone as in the headless game, and compares each.
async function tour({phone, site}, stops) {
  const headless = new Headless();
  try {
    await load(phone, site);
    const failed = [];
    for (const [name, ...commands] of stops) {
      const touches = await headless.play(...commands);
      const shot = await headless.shot();
      await playTouches(phone, touches);
      try {
        await looksLike(phone, shot, name);
      } catch (error) {
        // The others are still compared, and the tour goes on from where the desktop is.
        failed.push(error.message);
      }
    }
    const said = trouble(phone);
    if (said.length) failed.push('the page reported trouble:\n' + said.join('\n'));
    if (failed.length) throw new Error(failed.join('\n'));
  } finally {
    headless.close();
  }
}

/// The close-up that a room's route opens first.
function firstCloseUp(room) {
  const route = readFileSync(`${source}/walkthroughs/episode${room}.route`, 'utf8');
  return route.match(/^tap (mv\d+)$/m)[1];
}

const cases = {shell: on => tour(on, shellTour)};
for (let room = 1; room <= 8; ++room) {
  const closeUp = firstCloseUp(room);
  cases['room' + room] = on => tour(on, [[`room${room}-view`, `new ${room}`], [`room${room}-${closeUp}`, `tap ${closeUp}`]]);
}
await runCase(cases);
