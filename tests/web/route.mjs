// Plays an episode's route on the phone by touch, from the home page to the end page, and checks that the end
// page looks as the headless game draws it. The headless game plays the route first and says where each touch
// lands and how long it waits before it.
//   node tests/web/route.mjs BUILD_FOLDER SITE [EPISODE [PICTURE]]
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';

import {distanceFrom, load, openPhone, playTouches, sleep, stagePicture} from './phone.mjs';

const [build, site, episode = '1', picture] = process.argv.slice(2);
const source = resolve(import.meta.dirname, '../..');
const limit = 12;

const work = mkdtempSync(join(tmpdir(), 'tarsel-route-'));
try {
  const touches = join(work, 'route.touches');
  const headless = join(work, 'headless.png');
  execFileSync(join(build, 'tarsel-playtest'), ['--data-dir', join(work, 'data'), '--touches', touches], {
    input: `new ${episode}\nroute ${source}/walkthroughs/episode${episode}.route\nexpect page finalpages\n` +
        `shot ${headless} 2\n`,
  });
  const lines = readFileSync(touches, 'utf8').split('\n').filter(Boolean);

  const phone = await openPhone();
  await load(phone, site);
  const started = Date.now();
  await playTouches(phone, lines);
  await sleep(5000);  // The last step ends with a wait of its own, and an end page may move for ever.
  const shown = await stagePicture(phone);
  if (picture) writeFileSync(picture, shown);
  const distance = await distanceFrom(phone, readFileSync(headless));
  const trouble = phone.log.filter(line => /damaged|cannot|pageerror|tarsel:/.test(line));
  await phone.browser.close();
  console.log(`${lines.filter(line => /^(tap|drag)/.test(line)).length} touches in ` +
              `${Math.round((Date.now() - started) / 1000)} s; the end page is ${distance.toFixed(2)} from the ` +
              `headless game's`);
  if (trouble.length) throw new Error('the page reported trouble:\n' + trouble.join('\n'));
  if (!(distance <= limit)) throw new Error('this is not the end page');
} finally {
  rmSync(work, {recursive: true, force: true});
}
