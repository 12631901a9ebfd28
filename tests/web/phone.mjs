// What the web tests share: a headless browser with a phone's screen, and the game's page open on it.
import puppeteer from 'puppeteer-core';
import {spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {createInterface} from 'node:readline';

export const stage = {w: 960, h: 540};
export const screen = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                       isLandscape: true};

/// The project's folders. The tests take the web build's site, and the desktop build's headless game, from
/// these settings, or from the usual build folders.
export const source = resolve(import.meta.dirname, '../..');
export const siteFolder = process.env.TARSEL_WEB_SITE || join(source, 'build/web/site');
export const desktopBuild = process.env.TARSEL_DESKTOP_BUILD || join(source, 'build/release');
/// Where the tests leave the pictures that they compared, to be looked at; none are kept if this is unset.
export const shotsFolder = process.env.TARSEL_WEB_SHOTS || '';

export const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

/// Serves the site with the project's own server, on a free port of the loopback.
export async function serve(site = siteFolder) {
  const server = spawn('python3', [join(source, 'tools/serve/serve.py'), site, '--port', '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const line = await new Promise((resolve, reject) => {
    createInterface({input: server.stdout}).once('line', resolve);
    server.once('exit', code => reject(new Error('the server ended with status ' + code)));
  });
  const url = line.match(/http:\/\/localhost:\d+\//);
  if (!url) throw new Error('the server said: ' + line);
  return {url: url[0], close: () => server.kill()};
}

/// Opens a page of a fresh browser, on a phone's screen. The page's console lines are kept in `log`. Sound
/// may start only after a touch, as on a phone.
export async function openPhone(site, {browser: shared} = {}) {
  const browser = shared || await puppeteer.launch({
    executablePath: process.env.TARSEL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // A root user's browser runs only without its sandbox; the rest keep off the network.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--autoplay-policy=document-user-activation-required',
           '--mute-audio', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
  const page = await browser.newPage();
  await page.emulate({viewport: screen,
                      userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 Mobile Safari/537.36'});
  const phone = {browser, page, log: []};
  page.on('console', line => phone.log.push(line.text()));
  page.on('pageerror', error => phone.log.push('pageerror: ' + error.message));
  return phone;
}

/// The page's calls for the game, caught as the page hands them to the game's code, as `pageCalls`. Call it
/// before `load`. In the page, `drawAlone()` then leaves the game's own drawings undrawn from that moment, so
/// that the canvas shows only what a test draws, and gives the call that draws.
export async function watchCalls(page) {
  await page.evaluateOnNewDocument(() => {
    window.drawAlone = () => {
      const draw = window.pageCalls.draw;
      window.pageCalls.draw = () => true;
      return draw;
    };
    let factory;
    Object.defineProperty(window, 'Tarsel', {
      configurable: true,
      get: () => factory && (options => {
        window.pageCalls = options.page;
        return factory(options);
      }),
      set: made => factory = made,
    });
  });
}

/// Goes to the page and waits for its first picture.
export async function load(phone, site) {
  phone.log.length = 0;
  await phone.page.goto(site, {waitUntil: 'load'});
  await until(phone, () => phone.log.includes('the first picture is up'), 'the first picture');
}

export async function until(phone, test, what, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await test())) {
    if (Date.now() > deadline) throw new Error('waited in vain for ' + what + '\n' + phone.log.join('\n'));
    await sleep(50);
  }
}

/// A point of the stage, where the page shows it.
export function onPage([x, y]) {
  return [x * screen.width / stage.w, y * screen.height / stage.h];
}

/// Touches a point and lets go, at once or after `hold` ms.
export async function tap(phone, x, y, hold = 0) {
  const [px, py] = onPage([x, y]);
  if (!hold) return phone.page.touchscreen.tap(px, py);
  phone.input ||= await phone.page.createCDPSession();
  await phone.input.send('Input.dispatchTouchEvent', {
    type: 'touchStart', touchPoints: [{x: px, y: py, id: 0, radiusX: 1, radiusY: 1, force: 1}]});
  await sleep(hold);
  await phone.input.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

/// Presses at one point, moves once for each stage unit, and lets go, as the headless game drags. The points
/// go to the browser as they are: a unit of the stage is less than a pixel of the page, and a move rounded
/// to the same pixel as the last is no move at all, so a thing pushed a step for each move would fall short.
export async function drag(phone, x0, y0, x1, y1) {
  phone.input ||= await phone.page.createCDPSession();
  const touch = (type, point) => phone.input.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{x: point[0], y: point[1], id: 0, radiusX: 1, radiusY: 1, force: 1}] : []});
  await touch('touchStart', onPage([x0, y0]));
  const moves = Math.ceil(Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0)));
  for (let k = 1; k <= moves; ++k) {
    await touch('touchMove', onPage([x0 + (x1 - x0) * k / moves, y0 + (y1 - y0) * k / moves]));
    await sleep(4);
  }
  await sleep(40);
  await touch('touchEnd');
}

/// Plays a file of touches that the headless game wrote, waiting each wait and `slack` more, and fixing the
/// page's random draws where the headless game's were. Each tap is held `hold` ms.
export async function playTouches(phone, lines, slack = 100, hold = 0) {
  for (const line of lines) {
    const [command, ...numbers] = line.replace(/&$/, '').trim().split(/\s+/);
    const values = numbers.map(Number);
    if (command === 'random') {
      await phone.page.evaluate(value => tarselPage.fixDraws(value), numbers[0] === 'off' ? null : values[0]);
    }
    if (command === 'wait') await sleep(values[0] + slack);
    if (command === 'tap') await tap(phone, ...values, hold);
    if (command === 'drag') await drag(phone, ...values);
  }
}

/// The countdown, in the stage's units. It follows the clock, which the page and the headless game do not
/// share: they may be a second apart. Its digits are left out of every comparison.
export const countdown = {x: 0, y: 494, w: 92, h: 46};

/// How far the stage's picture is from a PNG: the mean difference of a channel, 0 to 255, over the whole
/// picture and over the square of 40 by 40 pixels where it is largest, which a small thing missing or
/// misplaced shows. The countdown's box, and those of `ignored`, count as the same.
export async function distanceFrom(phone, png, ignored = []) {
  return phone.page.evaluate(async (source, boxes, stageSize) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const {width, height} = tarselPage.size(), side = 40;
    const scratch = new OffscreenCanvas(width, height).getContext('2d', {willReadFrequently: true});
    scratch.drawImage(image, 0, 0, width, height);
    const wanted = scratch.getImageData(0, 0, width, height).data;
    const shown = await tarselPage.pixels();
    const [sx, sy] = [width / stageSize.w, height / stageSize.h];
    const inBox = (x, y) => boxes.some(box => x >= box.x * sx && x < (box.x + box.w) * sx && y >= box.y * sy &&
                                              y < (box.y + box.h) * sy);
    const across = Math.ceil(width / side);
    const squares = new Float64Array(across * Math.ceil(height / side));
    const counts = new Float64Array(squares.length);
    let sum = 0;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 4;
        const d = inBox(x, y) ? 0 : Math.abs(wanted[i] - shown[i]) + Math.abs(wanted[i + 1] - shown[i + 1]) +
                  Math.abs(wanted[i + 2] - shown[i + 2]);
        sum += d;
        const square = Math.floor(y / side) * across + Math.floor(x / side);
        squares[square] += d;
        counts[square] += 3;
      }
    }
    let worst = 0;
    for (let k = 0; k < squares.length; ++k) worst = Math.max(worst, squares[k] / counts[k]);
    return {mean: sum / (width * height * 3), worst};
  }, 'data:image/png;base64,' + png.toString('base64'), [countdown, ...ignored], stage);
}

/// The stage's picture as a PNG.
export async function stagePicture(phone) {
  const url = await phone.page.evaluate(async () => {
    const {width, height} = tarselPage.size();
    const scratch = new OffscreenCanvas(width, height);
    scratch.getContext('2d').putImageData(new ImageData(await tarselPage.pixels(), width, height), 0, 0);
    const png = await scratch.convertToBlob({type: 'image/png'});
    return new Promise(resolve => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.readAsDataURL(png);
    });
  });
  return Buffer.from(url.split(',')[1], 'base64');
}

/// How near a picture must be to the desktop's to count as the same.
export const sameness = {mean: 2, worst: 8};

function describe(distance) {
  return `${distance.mean.toFixed(2)} apart, ${distance.worst.toFixed(1)} where most`;
}

/// Keeps a picture in the shots folder, if there is one.
export function keep(name, png) {
  if (!shotsFolder) return;
  mkdirSync(shotsFolder, {recursive: true});
  writeFileSync(join(shotsFolder, name + '.png'), png);
}

/// Waits until the stage looks as the desktop's picture, for a few seconds at most. Keeps what the page showed
/// in the shots folder as NAME.png, and the desktop's beside it when they differ. The boxes of `ignored`, in the
/// stage's units, are left out.
export async function looksLike(phone, png, name, {seconds = 8, ignored = []} = {}) {
  const deadline = Date.now() + seconds * 1000;
  let distance;
  for (;;) {
    distance = await distanceFrom(phone, png, ignored);
    if (distance.mean <= sameness.mean && distance.worst <= sameness.worst) break;
    if (Date.now() > deadline) {
      keep(name, await stagePicture(phone));
      keep(name + '.desktop', png);
      throw new Error(`${name}: the page does not look as the desktop draws it: ${describe(distance)}` +
                      (shotsFolder ? ` (see ${name}.png and ${name}.desktop.png in ${shotsFolder})` : ''));
    }
    await sleep(250);
  }
  keep(name, await stagePicture(phone));
  console.log(`${name}: as the desktop draws it, ${describe(distance)}`);
  return distance;
}

/// The headless game of the desktop build, played by commands, which writes down each touch that it makes
/// so that the page can be touched in the same way, and draws the stage for the page to be compared with.
export class Headless {
  constructor({dataFolder = null, options = []} = {}) {
    this.work = mkdtempSync(join(tmpdir(), 'tarsel-web-'));
    this.touchesFile = join(this.work, 'touches');
    this.touchesRead = 0;
    this.shots = 0;
    this.game = spawn(join(desktopBuild, 'tarsel-playtest'),
                      ['--touches', this.touchesFile, ...(dataFolder ? ['--data-dir', dataFolder] : []), ...options],
                      {stdio: ['pipe', 'pipe', 'inherit']});
    this.answers = createInterface({input: this.game.stdout})[Symbol.asyncIterator]();
  }

  /// Runs one command, and gives its answer; fails if the command does.
  async run(command) {
    this.game.stdin.write(command + '\n');
    const {value, done} = await this.answers.next();
    if (done) throw new Error(`the headless game ended at "${command}"`);
    if (!value.startsWith('ok')) throw new Error(`the headless game: "${command}": ${value}`);
    return value.replace(/^ok ?/, '');
  }

  /// Runs the commands, and gives the touches that they made.
  async play(...commands) {
    for (const command of commands) await this.run(command);
    return this.touches();
  }

  /// The touches made since the last call.
  touches() {
    let lines = [];
    try {
      lines = readFileSync(this.touchesFile, 'utf8').split('\n').filter(Boolean);
    } catch {
    }
    const made = lines.slice(this.touchesRead);
    this.touchesRead = lines.length;
    return made;
  }

  /// The stage as the desktop draws it, at the size of the page's canvas.
  async shot() {
    const file = join(this.work, `shot${++this.shots}.png`);
    await this.run(`shot ${file} 2`);
    return readFileSync(file);
  }

  async state() {
    return JSON.parse(await this.run('state'));
  }

  close() {
    this.game.stdin.end();
    this.game.kill();
    rmSync(this.work, {recursive: true, force: true});
  }
}

/// The lines of the page's console that tell of trouble.
export function trouble(phone) {
  return phone.log.filter(line => /damaged|cannot|pageerror|tarsel:/.test(line));
}

/// Runs the case of `cases` that the command line names, each on a phone of its own and its own server, and
/// exits with 1 if it fails. A case is given {phone, site, keep} and its own folder `work`.
export async function runCase(cases) {
  const name = process.argv[2];
  if (!cases[name]) {
    console.error(`which case? ${Object.keys(cases).join(', ')}`);
    process.exit(2);
  }
  const server = await serve();
  const phone = await openPhone();
  const work = mkdtempSync(join(tmpdir(), 'tarsel-web-case-'));
  const started = Date.now();
  try {
    await cases[name]({phone, site: server.url, work});
    console.log(`${name}: passed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  } catch (error) {
    console.error(`${name}: ${error.stack || error}`);
    console.error('the page said:\n  ' + phone.log.join('\n  '));
    process.exitCode = 1;
  } finally {
    await phone.browser.close().catch(() => {});
    server.close();
    rmSync(work, {recursive: true, force: true});
  }
}
