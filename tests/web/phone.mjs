// What the web tests share: a headless browser with a phone's screen, and the game's page open on it.
import puppeteer from 'puppeteer-core';

export const stage = {w: 960, h: 540};
export const screen = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                       isLandscape: true};

export const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

/// Opens the page at `site` in a fresh browser. The page's console lines are kept in `log`.
export async function openPhone(site, {browser: shared} = {}) {
  const browser = shared || await puppeteer.launch({
    executablePath: process.env.TARSEL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
  });
  const page = await browser.newPage();
  await page.emulate({viewport: screen,
                      userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 Mobile Safari/537.36'});
  const phone = {browser, page, log: []};
  page.on('console', line => phone.log.push(line.text()));
  page.on('pageerror', error => phone.log.push('pageerror: ' + error.message));
  return phone;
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

export async function tap(phone, x, y) {
  const [px, py] = onPage([x, y]);
  await phone.page.touchscreen.tap(px, py);
}

/// Presses at one point, moves once for each stage unit, and lets go, as the headless game drags.
export async function drag(phone, x0, y0, x1, y1) {
  const touch = phone.page.touchscreen;
  await touch.touchStart(...onPage([x0, y0]));
  const moves = Math.ceil(Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0)));
  for (let k = 1; k <= moves; ++k) {
    await touch.touchMove(...onPage([x0 + (x1 - x0) * k / moves, y0 + (y1 - y0) * k / moves]));
    await sleep(4);
  }
  await sleep(40);
  await touch.touchEnd();
}

/// Plays a file of touches that the headless game wrote, waiting each wait and `slack` more.
export async function playTouches(phone, lines, slack = 100) {
  for (const line of lines) {
    const [command, ...numbers] = line.replace(/&$/, '').trim().split(/\s+/);
    const values = numbers.map(Number);
    if (command === 'wait') await sleep(values[0] + slack);
    if (command === 'tap') await tap(phone, ...values);
    if (command === 'drag') await drag(phone, ...values);
  }
}

/// How far the stage's picture is from a PNG of the same size: the mean difference of a channel, 0 to 255.
export async function distanceFrom(phone, png) {
  return phone.page.evaluate(async source => {
    const stage = document.getElementById('stage');
    const image = new Image();
    image.src = source;
    await image.decode();
    const width = stage.width, height = stage.height;
    const scratch = new OffscreenCanvas(width, height).getContext('2d');
    scratch.drawImage(image, 0, 0, width, height);
    const wanted = scratch.getImageData(0, 0, width, height).data;
    scratch.drawImage(stage, 0, 0);
    const shown = scratch.getImageData(0, 0, width, height).data;
    let sum = 0;
    for (let i = 0; i < wanted.length; i += 4) {
      sum += Math.abs(wanted[i] - shown[i]) + Math.abs(wanted[i + 1] - shown[i + 1]) + Math.abs(wanted[i + 2] - shown[i + 2]);
    }
    return sum / (width * height * 3);
  }, 'data:image/png;base64,' + png.toString('base64'));
}

/// The stage's picture as a PNG.
export async function stagePicture(phone) {
  const url = await phone.page.evaluate(() => document.getElementById('stage').toDataURL('image/png'));
  return Buffer.from(url.split(',')[1], 'base64');
}
