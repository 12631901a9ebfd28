// The page draws each page of the shell, and a close-up of each room, as the desktop draws the same state: the
// headless game goes from page to page, and the phone is touched where it touched.
//   node tests/web/looks.mjs shell | on-page | room1 ... room8 | whole-pixels | hidden | moved-glow | spots-first |
//                            even | catching-up | foreseen | read-ahead
import {readFileSync} from 'node:fs';

import {Headless, distanceFrom, load, looksLike, playTouches, runCase, sameness, sleep, source, tap, trouble,
        until, watchCalls} from './phone.mjs';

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

/// A picture of the shell that `test` picks among its timelines' symbols: [its timeline's name, the symbol].
async function shellPicture(site, test) {
  const shell = await (await fetch(new URL('art/shell.json', site))).json();
  for (const [name, text] of Object.entries(shell)) {
    const found = JSON.parse(text).symbols.find(symbol => symbol.picture && test(symbol));
    if (found) return [name, found];
  }
  throw new Error('the shell has no such picture');
}

/// A backdrop of the shell, opaque and as large as the stage.
const isBackdrop = symbol => symbol.picture.opaque && symbol.box[2] >= 960 && symbol.box[3] >= 540;

/// Where the desktop puts a picture moved by part of a pixel: on the nearest whole pixel, halves away from 0.
/// Each is a move in the stage's units, and the move of whole pixels (at the test's two pixels a unit) that
/// must look the same.
const moves = [[[40.2, 10.2], [40, 10]], [[40.3, 10.3], [40.5, 10.5]], [[-0.25, -0.25], [-0.5, -0.5]]];
/// A mask, in the stage's units, and the pixels that the desktop shows in it: those whose centres lie in it.
const mask = {units: [100.2, 50.2, 200.1, 100.1], pixels: {left: 200, top: 100, right: 601, bottom: 301}};

/// Draws a backdrop of the shell on the page as the game would hand it over, moved by parts of a pixel and
/// inside a mask with edges at parts of a pixel, and checks that it covers the pixels that the desktop's
/// canvas gives it.
async function wholePixels({phone, site}) {
  await watchCalls(phone.page);
  await load(phone, site);
  const [name, backdrop] = await shellPicture(site, isBackdrop);
  const faults = await phone.page.evaluate(async ({moves, mask, name, backdrop}) => {
    const draw = drawAlone();
    const id = 100000;
    pageCalls.picture(id, `/art/${name}.pictures`, backdrop.picture.offset, backdrop.picture.size, ...backdrop.box);
    const command = ([x, y], box = [0, 0, 960, 540]) =>
        Float64Array.of(0, id, 1, 0, 0, 1, x, y, 1, ...box, 0, 0, 0, 0, 0);
    while (!draw(command([0, 0]), 1)) await new Promise(resolve => setTimeout(resolve, 50));
    // From here to the end nothing else can draw, so each drawing is read as it was drawn.
    const stage = tarselPage.size();
    if (stage.width !== 1920 || stage.height !== 1080) {
      throw new Error(`the canvas is ${stage.width} x ${stage.height}`);
    }
    const drawn = (...shown) => {
      draw(command(...shown), 1);
      return tarselPage.pixels();
    };
    const faults = [];
    for (const [move, pixels] of moves) {
      const [wanted, shown] = [await drawn(pixels), await drawn(move)];
      if (shown.some((value, i) => value !== wanted[i])) {
        faults.push(`moved by ${move}, it is not on ${pixels.map(v => 2 * v)}`);
      }
    }
    const whole = await drawn([0, 0]);
    const inMask = await drawn([0, 0], mask.units);
    const {left, top, right, bottom} = mask.pixels;
    // The first and last pixels inside each edge, and the first outside it.
    const lines = [[left - 1, 'column', false], [left, 'column', true], [right - 1, 'column', true],
                   [right, 'column', false], [top - 1, 'row', false], [top, 'row', true], [bottom - 1, 'row', true],
                   [bottom, 'row', false]];
    for (const [line, kind, inside] of lines) {
      const points = kind === 'column' ? Array.from({length: bottom - top}, (_, k) => [line, top + k])
                                       : Array.from({length: right - left}, (_, k) => [left + k, line]);
      const wrong = points.filter(([x, y]) => {
        const i = 4 * (y * stage.width + x);
        const wanted = inside ? whole.slice(i, i + 3) : [0, 0, 0];
        if (inside && wanted.every(value => value === 0)) throw new Error('the backdrop is black at ' + [x, y]);
        return wanted.some((value, k) => value !== inMask[i + k]);
      });
      if (wrong.length) faults.push(`the mask ${inside ? 'hides' : 'shows'} ${wrong.length} pixels of ${kind} ${line}`);
    }
    return faults;
  }, {moves, mask, name, backdrop});
  if (faults.length) throw new Error('not on the pixels the desktop draws:\n' + faults.join('\n'));
}

/// Draws a picture that never comes beneath a backdrop of the shell, as the desktop leaves out what an opaque
/// picture hides: where the backdrop hides it, even to the canvas's edges, the page neither waits for it nor
/// draws it; where it reaches past the backdrop's mask, the page waits for it.
async function hidden({phone, site}) {
  await watchCalls(phone.page);
  await load(phone, site + '?timings');
  const [name, backdrop] = await shellPicture(site, isBackdrop);
  const faults = await phone.page.evaluate(async ({name, backdrop}) => {
    const drawAndSend = drawAlone();
    // Whether the drawing waits for pictures still to come, as the page notes it.
    const draw = (commands, count) => drawAndSend(commands, count) && !tarselTimings.draws.at(-1).waitingFor;
    const [cover, missing] = [100000, 100001];
    pageCalls.picture(cover, `/art/${name}.pictures`, backdrop.picture.offset, backdrop.picture.size, ...backdrop.box,
                      true);
    pageCalls.picture(missing, '/art/nowhere.pictures', 0, 100, 0, 0, 100, 50, false);
    const command = (id, [x, y], mask) => [0, id, 1, 0, 0, 1, x, y, 1, ...mask, 0, 0, 0, 0, 0];
    const leftHalf = [0, 0, 480, 540];
    const drawing = at => Float64Array.of(...command(missing, at, [0, 0, 960, 540]),
                                          ...command(cover, [0, 0], leftHalf));
    while (!draw(Float64Array.of(...command(cover, [0, 0], leftHalf)), 1)) {
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    const alone = await tarselPage.pixels();
    const faults = [];
    if (!draw(drawing([100, 200]), 2)) {
      faults.push('it waits for a picture that the backdrop hides');
    } else if ((await tarselPage.pixels()).some((value, i) => value !== alone[i])) {
      faults.push('a picture that the backdrop hides changes what is drawn');
    }
    // A backdrop that fills the stage hides a picture that fills it too, up to the canvas's edges.
    const [filling, everywhere] = [100002, [0, 0, 960, 540]];
    pageCalls.picture(filling, '/art/nowhere.pictures', 200, 100, 0, 0, 960, 540, false);
    const beneath = Float64Array.of(...command(filling, [0, 0], everywhere), ...command(cover, [0, 0], everywhere));
    if (!draw(beneath, 2)) {
      faults.push('it waits for a picture that a backdrop filling the stage hides');
    }
    // Its last unit lies beyond the backdrop's mask.
    if (draw(drawing([381, 200]), 2)) faults.push('it draws without a picture that shows past the backdrop');
    return faults;
  }, {name, backdrop});
  if (faults.length) throw new Error(faults.join('\n'));
}

/// The last room's view shows its close-ups' spots from the room's file of them while the close-ups' own files
/// are still coming, as on a slow network; here they never come.
async function spotsFirst(on) {
  const {phone, site} = on;
  const index = await (await fetch(new URL('art/index.json', site))).json();
  const held = new Set(Object.keys(index.spots).filter(key => key.startsWith('room8/')).map(key => key.split(':')[0]));
  await phone.page.setRequestInterception(true);
  phone.page.on('request', request => {
    const pack = new URL(request.url()).pathname.match(/^\/packs\/(.+)\.pictures$/)?.[1];
    if (!held.has(pack)) request.continue();
  });
  await tour(on, [['room8-view', 'new 8']]);
}

/// A picture of one colour all over, which the page fills with that colour, looks as the picture itself to
/// within a level or two of a channel, laid over black, grey or white: the page decodes it as it would, banded
/// or not.
async function even({phone, site}) {
  await load(phone, site);
  const index = await (await fetch(new URL('art/index.json', site))).json();
  const filled = Object.entries(index.even);
  if (!filled.length) throw new Error('no picture is of one colour');
  const faults = [];
  for (const [key, colour] of filled) {
    const [name, offset] = key.split(':');
    const entry = index.packs[name][2].find(entry => entry[0] === Number(offset));
    const fault = await phone.page.evaluate(async ({site, name, entry, colour}) => {
      const whole = new Uint8Array(await (await fetch(`${site}packs/${name}.pictures`)).arrayBuffer())
                        .subarray(entry[0], entry[0] + entry[1]);
      const bands = [];
      for (let band = 0; band < whole.length;) {
        const length = 8 + new DataView(whole.buffer, whole.byteOffset + band + 4, 4).getUint32(0, true);
        bands.push(await createImageBitmap(new Blob([whole.subarray(band, band + length + (length & 1))],
                                                    {type: 'image/webp'})));
        band += length + (length & 1);
      }
      const width = bands[0].width, height = bands.reduce((sum, band) => sum + band.height, 0);
      let most = 0;
      for (const ground of ['#000', '#808080', '#fff']) {
        const [own, filled] = [0, 1].map(() => new OffscreenCanvas(width, height).getContext('2d', {willReadFrequently: true}));
        for (const pen of [own, filled]) {
          pen.fillStyle = ground;
          pen.fillRect(0, 0, width, height);
        }
        bands.reduce((top, band) => (own.drawImage(band, 0, top), top + band.height), 0);
        filled.fillStyle = `rgba(${colour.slice(0, 3)},${colour[3] / 255})`;
        filled.fillRect(0, 0, width, height);
        const [a, b] = [own, filled].map(pen => pen.getImageData(0, 0, width, height).data);
        for (let i = 0; i < a.length; ++i) most = Math.max(most, Math.abs(a[i] - b[i]));
      }
      return most > 2 ? `differs by up to ${most} levels from its colour` : null;
    }, {site, name, entry, colour});
    if (fault) faults.push(`${key} ${fault}`);
  }
  if (faults.length) throw new Error(faults.join('\n'));
  console.log(`${filled.length} pictures of one colour, each filled as it looks`);
}

/// Draws a glowing picture of the shell, then the same moved by whole pixels: its glow, which the page makes
/// once, must move with it and look the same.
async function movedGlow({phone, site}) {
  await watchCalls(phone.page);
  await load(phone, site);
  const [name, small] = await shellPicture(site, symbol => symbol.box[2] >= 20 && symbol.box[2] <= 80 &&
                                                          symbol.box[3] <= 80);
  const faults = await phone.page.evaluate(async ({name, small}) => {
    const draw = drawAlone();
    const id = 100000;
    pageCalls.picture(id, `/art/${name}.pictures`, small.picture.offset, small.picture.size, ...small.box, false);
    const glowing = ([x, y]) => Float64Array.of(0, id, 1, 0, 0, 1, x, y, 1, 0, 0, 960, 540, 1, 0xffcc00, 1, 9, 5);
    while (!draw(glowing([200, 150]), 1)) await new Promise(resolve => setTimeout(resolve, 50));
    // Two pixels a unit: the box round the picture and its glow, at each place.
    const [x, y, w, h] = small.box.map(v => 2 * v);
    const block = (left, top) => tarselPage.pixels(left + x - 40, top + y - 40, w + 80, h + 80);
    const first = await block(400, 300);
    if (first.every((value, i) => i % 4 === 3 || value === 0)) return ['nothing is drawn'];
    draw(glowing([330, 210]), 1);
    const moved = await block(660, 420);
    // The browser's blur rounds by a level here and there, wherever it is drawn.
    const differing = first.filter((value, i) => Math.abs(value - moved[i]) > 1).length;
    return differing ? [`the moved glow differs in ${differing} of ${first.length} channels`] : [];
  }, {name, small});
  if (faults.length) throw new Error(faults.join('\n'));
}

/// Drawings that come faster than the worker draws are drawn as one, the last, with all that each of them
/// changed drawn again. The drawer is slowed, so that while it draws the backdrop moved, a picture is moved
/// and then drawn where it was moved to once more: the last drawing changes nothing of the one before it, but
/// the canvas must still lose the picture where it was.
async function catchingUp({phone, site}) {
  await watchCalls(phone.page);
  await load(phone, site + '?timings&slowdrawer=20');
  // What the page does while it is idle would hold back the drawings sent below.
  await until(phone, () => phone.page.evaluate(() => !tarselPage.readingAhead()), 'the timelines read ahead');
  const [backdropName, backdrop] = await shellPicture(site, isBackdrop);
  const [smallName, small] = await shellPicture(site, symbol => symbol.box[2] >= 20 && symbol.box[2] <= 80 &&
                                                             symbol.box[3] <= 80);
  const faults = await phone.page.evaluate(async ({backdropName, backdrop, smallName, small}) => {
    const draw = drawAlone();
    const [ground, thing] = [100000, 100001];
    pageCalls.picture(ground, `/art/${backdropName}.pictures`, backdrop.picture.offset, backdrop.picture.size,
                      ...backdrop.box, true);
    pageCalls.picture(thing, `/art/${smallName}.pictures`, small.picture.offset, small.picture.size, ...small.box,
                      false);
    const drawing = (shift, [x, y]) => Float64Array.of(
        0, ground, 1, 0, 0, 1, shift, 0, 1, 0, 0, 960, 540, 0, 0, 0, 0, 0,
        0, thing, 1, 0, 0, 1, x, y, 1, 0, 0, 960, 540, 0, 0, 0, 0, 0);
    const [here, there] = [[100, 100], [600, 300]];
    while (!draw(drawing(0, here), 2)) await new Promise(resolve => setTimeout(resolve, 50));
    // Each in turn.
    for (const at of [here, there]) {
      draw(drawing(-1, at), 2);
      await tarselPage.pixels(0, 0, 1, 1);
    }
    const wanted = await tarselPage.pixels();
    draw(drawing(0, here), 2);
    await tarselPage.pixels(0, 0, 1, 1);
    // The same, the last two sent while the first is drawn.
    const first = tarselTimings.draws.length;
    draw(drawing(-1, here), 2);
    await new Promise(resolve => setTimeout(resolve, 20));
    for (const at of [there, there]) draw(drawing(-1, at), 2);
    const shown = await tarselPage.pixels();
    const faults = [];
    const differing = shown.filter((value, i) => value !== wanted[i]).length;
    if (differing) faults.push(`drawn as one, ${differing} channels differ from the drawings drawn in turn`);
    await new Promise(resolve => setTimeout(resolve, 200));
    const [, a, b] = tarselTimings.draws.slice(first);
    if (!(a.presented > 0) || a.drawnAt !== b.drawnAt) faults.push('the last two drawings were not drawn as one');
    return faults;
  }, {backdropName, backdrop, smallName, small});
  if (faults.length) throw new Error(faults.join('\n'));
}

/// A drawing whose pictures are still being decoded goes to the drawer, which draws it as they come, while the
/// page's thread is still busy with the game: it does not wait for the page to hear that they came.
async function drawnAsTheyCome({phone, site}) {
  await watchCalls(phone.page);
  await load(phone, site + '?timings');
  // The shell's files come after the first picture; each goes to the drawer as it comes, and a request sent
  // after it in the same turn of the page waits with it.
  const fetchedSoFar = () => phone.page.evaluate(() => performance.getEntriesByType('resource').length);
  for (let last = -1, now; (now = await fetchedSoFar()) !== last; last = now) await sleep(1500);
  const shell = await (await fetch(new URL('art/shell.json', site))).json();
  const backdrops = Object.entries(shell).flatMap(([name, text]) => JSON.parse(text).symbols
                                                      .filter(symbol => symbol.picture && isBackdrop(symbol))
                                                      .map(symbol => [name, symbol]));
  const faults = await phone.page.evaluate(async backdrops => {
    const found = backdrops.find(([name, symbol]) => !tarselPage.holds(name, symbol.picture.offset));
    if (!found) return ['every backdrop of the shell is decoded already'];
    const [name, {picture, box}] = found;
    const draw = drawAlone();
    pageCalls.picture(100000, `/art/${name}.pictures`, picture.offset, picture.size, ...box, true);
    draw(Float64Array.of(0, 100000, 1, 0, 0, 1, 0, 0, 1, 0, 0, 960, 540, 0, 0, 0, 0, 0), 1);
    const drawing = tarselTimings.draws.at(-1);
    if (!drawing.waitingFor) return [`${name} was decoded already`];
    const free = performance.now() + 1000;
    while (performance.now() < free) {}
    const pixels = await tarselPage.pixels();
    await new Promise(resolve => setTimeout(resolve, 200));  // The drawer says when it drew.
    const faults = [];
    if (!(drawing.drawnAt < free)) faults.push('it was drawn only once the page was free, or not at all');
    let black = 0;
    for (let at = 0; at < pixels.length; at += 4) black += !pixels[at] && !pixels[at + 1] && !pixels[at + 2];
    if (black > pixels.length / 4 / 2) faults.push(`it was drawn without ${name}: ${black} pixels are black`);
    return faults;
  }, backdrops);
  if (faults.length) throw new Error(faults.join('\n'));
}

/// A picture that several files hold is decoded once, but it counts as shown from the file that the game drew
/// it from, not from the one that the index lists first: a close-up that shows one does not put another file
/// that holds it on show, nor make a close-up of it open.
async function sharedPictures({phone, site}) {
  const headless = new Headless();
  try {
    await load(phone, site + '?random=0');
    await playTouches(phone, await headless.play('new 1', `tap ${firstCloseUp(1)}`));
    await sleep(2000);
    const index = await (await fetch(new URL('art/index.json', site))).json();
    const drawn = JSON.parse(await headless.run('pictures'))
                      .map(({file, offset}) => ({name: file.match(/art\/(.+)\.pictures$/)[1], offset}));
    const first = drawn.map(({name, offset}) => index.packs[name]?.[2].find(entry => entry[0] === offset)?.[5])
                      .find(Boolean);
    if (!first) throw new Error('the close-up shows no picture that another file holds first');
    // The page leaves out what an opaque picture hides, so it may count fewer.
    const files = new Set(drawn.map(({name}) => name));
    const counted = await phone.page.evaluate(() => tarselPage.filesOnShow());
    const strays = counted.filter(name => !files.has(name));
    if (strays.length) {
      throw new Error(`the page counts ${strays.join(', ')} as on show, where the game draws from ` +
                      `${[...files].join(', ')} (${first} is held first elsewhere)`);
    }
  } finally {
    headless.close();
  }
}

/// A finger held on a close-up's spot has the pictures that the close-up shows decoded while it is down: none
/// of them waits as the finger lifts. In a room whose close-ups are placed in its view, and in one whose spots
/// are close-ups' own files. So does a finger held on an item whose tap opens the item window on its page, where
/// nothing under the finger shows the page, but the game says that the tap brings it up.
async function foreseen({phone, site}) {
  const headless = new Headless();
  const drawn = async () => JSON.parse(await headless.run('pictures'))
                                .map(({file, offset}) => [file.match(/art\/(.+)\.pictures$/)[1], offset]);
  const timings = () => phone.page.evaluate(() => ({decoded: tarselTimings.decoded.length,
                                                     touches: tarselTimings.touches.length}));
  // Until the page has decoded all that it plans to, ahead of need.
  const settled = async () => {
    for (let last = -1, now; (now = (await timings()).decoded) !== last; last = now) await sleep(2000);
  };
  const holds = keys => phone.page.evaluate(keys => keys.map(key => tarselPage.holds(...key)), keys);
  /// Plays the touches, the last tap with the finger held down, and fails if its drawing waits for pictures.
  const heldDown = async (lines, what) => {
    const last = lines.findLastIndex(line => line.startsWith('tap'));
    await playTouches(phone, lines.slice(0, last));
    const touched = (await timings()).touches;
    const [, x, y] = lines[last].split(/\s+/);
    await tap(phone, Number(x), Number(y), 3000);
    const answer = await phone.page.evaluate(from => {
      const lift = tarselTimings.touches.slice(from).find(touch => touch.what === 2);
      return tarselTimings.draws.find(draw => draw.at >= lift.handled);
    }, touched);
    if (!answer || answer.waitingFor) {
      throw new Error(`after a finger held on ${what}, its drawing waits for ` +
                      (answer ? answer.waitingFor.join(', ') : 'its drawing'));
    }
  };
  try {
    await load(phone, site + '?timings&random=0');
    for (const room of [1, 8]) {
      await playTouches(phone, await headless.play(`new ${room}`));
      await settled();
      const inView = new Set((await drawn()).map(key => key.join(':')));
      const spots = JSON.parse(await headless.run('targets')).filter(target => /\.mv\d+$/.test(target.path));
      let chosen = null;
      for (const {path} of spots) {
        await headless.run(`tap ${path}`);
        const coming = (await drawn()).filter(key => !inView.has(key.join(':')));
        await headless.run('room');
        if ((await holds(coming)).includes(false)) {
          chosen = path;
          break;
        }
      }
      headless.touches();
      if (!chosen) throw new Error(`room ${room}: the page holds every close-up's pictures already`);
      await heldDown(await headless.play(`tap ${chosen}`), `room ${room}'s ${chosen}`);
      await looksLike(phone, await headless.shot(), `room${room}-foreseen`);
    }
    // The fourth step of the third room's route opens the card case on its page.
    await playTouches(phone, await headless.play('new 3', `route ${source}/walkthroughs/episode3.route 3`));
    await settled();
    const lines = await headless.play('open 23');
    const page = (await drawn()).filter(([file]) => file.startsWith('window/'));
    if (!page.length || (await holds(page)).some(Boolean)) {
      throw new Error('the item window\'s page is not drawn, or the page holds it before the finger is down');
    }
    await heldDown(lines, 'the card case');
    await looksLike(phone, await headless.shot(), 'room3-window-foreseen');
  } finally {
    headless.close();
  }
}

/// While the page is idle, the game reads ahead the timelines of what a tap may show next, so that the tap
/// does not wait for them: the page of episodes has the loading page's read before its tile is tapped, and a
/// room's view has its close-ups' read before their spots are.
async function readAhead({phone, site}) {
  // The game reads each timeline as a file of the page's own: the files that it opens are noted.
  await phone.page.evaluateOnNewDocument(() => {
    window.opened = [];
    let factory;
    Object.defineProperty(window, 'Tarsel', {
      configurable: true,
      get: () => factory && (async options => {
        const game = await factory(options);
        const open = game.FS.open;
        game.FS.open = (path, ...rest) => {
          if (typeof path === 'string' && path.endsWith('.json')) window.opened.push(path);
          return open.call(game.FS, path, ...rest);
        };
        return game;
      }),
      set: made => factory = made,
    });
  });
  const headless = new Headless();
  const opened = () => phone.page.evaluate(() => window.opened.length);
  const readBy = async commands => {
    // Until the page has read all that it will ahead.
    for (let last = -1, now; (now = await opened()) !== last; last = now) await sleep(1500);
    const before = await opened();
    await playTouches(phone, await headless.play(...commands));
    await sleep(1000);
    return phone.page.evaluate(from => window.opened.slice(from), before);
  };
  try {
    await load(phone, site + '?random=0');
    await playTouches(phone, await headless.play('while not page home: wait 100', 'tap play_btn', 'tap next_btns'));
    const faults = [];
    const chosen = await readBy(['tap m1']);
    if (chosen.includes('/art/shell/loading.json')) faults.push('the tile read the loading page as it was tapped');
    await playTouches(phone, await headless.play('tap play_btn'));
    const closeUp = firstCloseUp(1);
    const open = await readBy([`tap ${closeUp}`]);
    if (open.includes(`/art/room1/${closeUp}.json`)) faults.push(`${closeUp} read its close-up as it was tapped`);
    if (!(await opened())) faults.push('no timeline was seen read: the game reads them otherwise now');
    if (faults.length) throw new Error(faults.join('\n'));
  } finally {
    headless.close();
  }
}

/// Whether the page has handed its canvas to a worker to draw: a canvas handed on has no context on the page.
const handedOn = phone => phone.page.evaluate(() => {
  try {
    document.getElementById('stage').getContext('2d');
    return false;
  } catch {
    return true;
  }
});

const roomTour = room => {
  const closeUp = firstCloseUp(room);
  return [[`room${room}-view`, `new ${room}`], [`room${room}-${closeUp}`, `tap ${closeUp}`]];
};

const cases = {
  async shell(on) {
    await tour(on, shellTour);
    if (!await handedOn(on.phone)) throw new Error('the page draws on its own thread, not in a worker');
    // And the screen shows what the worker drew.
    const {mean, worst} = await distanceFrom(on.phone, await on.phone.page.screenshot());
    if (mean > sameness.mean || worst > sameness.worst) {
      throw new Error(`the screen is not what the worker drew: ${mean.toFixed(2)} apart, ${worst.toFixed(1)} where most`);
    }
  },
  // A browser that cannot draw in a worker has the page draw: the same pictures, on the page's thread.
  async 'on-page'(on) {
    await tour({...on, site: on.site + '?onpage'}, roomTour(6));
    if (await handedOn(on.phone)) throw new Error('told to draw on the page, it drew in a worker');
  },
  'whole-pixels': wholePixels, hidden, 'moved-glow': movedGlow, 'spots-first': spotsFirst, even,
  'catching-up': catchingUp, 'as-they-come': drawnAsTheyCome, shared: sharedPictures, foreseen,
  'read-ahead': readAhead,
};
for (let room = 1; room <= 8; ++room) cases['room' + room] = on => tour(on, roomTour(room));
await runCase(cases);
