// Times the web build as a mid-range phone on 4G would run it: headless Chromium on an 844 x 390 screen at
// a pixel ratio of 3, by touch, with the processor slowed four times and the network held to 10 Mbit/s and
// 4G's latency. `./bench --web` runs it and prints a table of each figure against its goal.
//   node tools/bench/web.mjs RELEASE_BUILD SITE_FOLDER [--runs N] [--all-runs N] [--keep FOLDER]
// The study's route is played by touch `--runs` times, each in a fresh browser with an empty cache, and each
// figure is the median of those runs; then all eight routes are played in one visit (`--all-runs` times, three
// if not told: a visit's memory at the end moves by tens of MB from one to the next), for the page's memory at
// the end and at its most, and for each room's coming on show. `--keep` writes what the
// page noted in each run to that folder, as JSON.
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {loadavg, tmpdir} from 'node:os';
import {join, resolve} from 'node:path';

import {openPhone, playTouches, sleep, until} from '../../tests/web/phone.mjs';
import {serve} from './web_server.mjs';

const source = resolve(import.meta.dirname, '../..');
const puppeteer = createRequire(join(source, 'tests/web/package.json'))('puppeteer-core');

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at < 0 ? fallback : Number(args.splice(at, 2)[1]);
};
const runs = option('--runs', 3);
const allRuns = option('--all-runs', 3);
const keepAt = args.indexOf('--keep');
const keep = keepAt < 0 ? null : args.splice(keepAt, 2)[1];
const [build, siteFolder] = args;
if (!build || !siteFolder) {
  console.error('usage: node tools/bench/web.mjs RELEASE_BUILD SITE_FOLDER [--runs N] [--all-runs N] [--keep FOLDER]');
  process.exit(2);
}

/// The phone: DevTools' slowdown of the processor, and a 4G link (DevTools' latency of a request is about
/// 2.75 round trips of 60 ms, its own figure for a fast 4G network).
const phone = {cpu: 4, megabits: 10, latency: 165};
/// A phone draws a canvas on its graphics chip, away from the page's thread. Chromium without one draws it
/// on that thread, which the slowdown slows too; with TARSEL_BENCH_GPU=1 it draws on SwiftShader, a chip
/// made of the processor's other cores.
const gpu = process.env.TARSEL_BENCH_GPU === '1';
/// The page draws in a worker where it can; with TARSEL_BENCH_ON_PAGE=1 it draws on its own thread, to compare.
/// DevTools cannot slow a worker, but a phone's other cores are slow too: with TARSEL_BENCH_SLOW_DRAWER=1 the
/// worker takes as many times as long over each drawing as the page's thread is slowed.
const onPage = process.env.TARSEL_BENCH_ON_PAGE === '1';
const slowDrawer = process.env.TARSEL_BENCH_SLOW_DRAWER === '1';
/// A finger rests on the glass for about a tenth of a second in a tap: each tap is held this many ms before
/// it lifts, and timed from the lift. TARSEL_BENCH_HOLD=0 lifts it at once.
const hold = Number(process.env.TARSEL_BENCH_HOLD ?? 80);
const swiftShader = ['--enable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

const median = values => {
  const sorted = values.filter(value => value !== null && !Number.isNaN(value)).sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  const half = sorted.length >> 1;
  return sorted.length % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
};

/// The least sample that `share` of all samples do not exceed.
const percentile = (samples, share) => {
  if (!samples.length) return NaN;
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length, Math.max(1, Math.ceil(share * sorted.length))) - 1];
};

const load = () => loadavg().map(value => value.toFixed(1)).join(' ');

/// The touches of a playtest script, as the headless game makes them: a line for each wait, tap and drag.
/// Every random draw returns 0 there, as it does on the page (`?random=0`), so that both play one game.
function touchesOf(script) {
  const work = mkdtempSync(join(tmpdir(), 'tarsel-bench-'));
  try {
    const file = join(work, 'touches');
    execFileSync(join(build, 'tarsel-playtest'), ['--data-dir', join(work, 'data'), '--random-value', '0',
                                                   '--touches', file],
                 {input: script, stdio: ['pipe', 'ignore', 'inherit']});
    return readFileSync(file, 'utf8').split('\n').filter(Boolean);
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
}

const routeOf = episode =>
    `new ${episode}\nroute ${source}/walkthroughs/episode${episode}.route\nexpect page finalpages\n`;

// What the page noted (see `timings` in page.js), turned into figures.

/// The drawing made first at or after `at`, and the first drawing shown from there on.
function drawingFrom(timings, at, before = Infinity) {
  const made = timings.draws.find(draw => draw.at >= at);
  if (!made || made.at >= before) return null;
  const shown = timings.draws.find(draw => draw.at >= made.at && draw.shown && draw.presented !== undefined);
  return shown ? {made, shown} : null;
}

/// From each tap, as the finger leaves the glass (when the game hears the click), to the frame that shows the
/// drawing that the game makes as it answers. A tap that changes nothing as it is answered is left out, as the
/// desktop's bench leaves it out: a drawing that comes later, before the next touch, is the countdown's or an
/// animation's, not the tap's.
///
/// Where the page draws in a worker, the drawer notes when the frames after it drew began: the tap is timed to
/// the second, which begins as the display has taken the drawing. Where it draws on its own thread, Chromium
/// times the lift to the frame shown after the page has answered it, if that took 16 ms or more, and a
/// drawing that waited for its pictures is shown as many frames later as the page notes; a drawing that waited
/// for them in the drawer, and every tap if `check`, is timed as the worker's are, to compare the measures.
function tapTimes(timings, check = false) {
  const touches = timings.touches;
  const times = [];
  for (let k = 0; k < touches.length; ++k) {
    if (touches[k].what !== 0 || !touches[k + 1] || touches[k + 1].what !== 2) continue;
    const lift = touches[k + 1];
    const answer = timings.turns.find(turn => turn.at >= lift.handled);
    if (!answer) continue;
    const drawing = drawingFrom(timings, lift.handled, answer.at + answer.took + 0.001);
    if (!drawing) continue;
    if (timings.drawerOff || check || drawing.shown.waitingFor) {
      times.push(drawing.shown.presented - lift.at);
      continue;
    }
    if (drawing.made.frame === undefined || drawing.shown.frame === undefined) continue;
    const timed = timings.lifts.find(entry => Math.abs(entry.at - lift.at) < 0.5);
    times.push((timed ? timed.took : 16) + drawing.shown.frame - drawing.made.frame);
  }
  return times;
}

/// Each frame of motion, from the picture before it on the screen to its own: the turns of the game's clock
/// that it asked for at once, on a frame that followed another, with no touch between.
function frameTimes(timings) {
  const {turns, draws, touches} = timings;
  const times = [];
  let drawn = 0, touched = 0;
  for (let k = 1; k + 1 < turns.length; ++k) {
    if (turns[k - 1].delay !== 0) continue;
    const start = turns[k].at, end = turns[k + 1].at;
    while (drawn < draws.length && draws[drawn].at < start) ++drawn;
    const made = draws[drawn];
    if (!made || made.at >= end) continue;
    const before = draws.slice(0, drawn).reverse().find(draw => draw.shown);
    if (!before || before.at < turns[k - 1].at || before.presented === undefined) continue;
    while (touched < touches.length && touches[touched].handled < before.at) ++touched;
    if (touched < touches.length && touches[touched].handled < made.at) continue;
    const shown = draws.slice(drawn).find(draw => draw.shown && draw.presented !== undefined);
    if (shown) times.push(shown.presented - before.presented);
  }
  return times;
}

/// For each page of the game that began, how long its first drawing waited for its pictures: on the page, and
/// then in the drawer.
function pageWaits(timings) {
  const waits = [];
  for (let k = 1; k < timings.pages.length; ++k) {
    const page = timings.pages[k];
    const drawing = drawingFrom(timings, page.at);
    if (drawing) {
      const {made, shown} = drawing;
      waits.push({label: page.label, after: timings.pages[k - 1].label,
                  wait: shown.at - made.at + (shown.waitingFor ? shown.drawnAt - shown.at : 0)});
    }
  }
  return waits;
}

// The browser's processes, for the page's memory.

function processes() {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      // Chromium's processes write their options into one string.
      const command = readFileSync(`/proc/${entry}/cmdline`, 'utf8').replaceAll('\0', ' ');
      found.push({pid: Number(entry), parent, command});
    } catch {
      // It has ended.
    }
  }
  return found;
}

/// Memory that a process alone holds, in bytes: what it would give back if it ended.
function privateBytes(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  let kib = 0;
  for (const [, name, value] of rollup.matchAll(/^(\w+):\s+(\d+) kB/gm)) {
    if (name === 'Private_Clean' || name === 'Private_Dirty') kib += Number(value);
  }
  return kib * 1024;
}

/// The private memory of the page's renderer, the largest, and of the GPU process, which composes its frames.
function pageMemory(browser) {
  const all = processes();
  const family = new Set([browser.process().pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const process of all) {
      if (family.has(process.parent) && !family.has(process.pid)) {
        family.add(process.pid);
        grown = true;
      }
    }
  }
  const ofType = type => all.filter(process => family.has(process.pid) &&
                                               process.command.includes(' --type=' + type + ' '))
                             .map(process => privateBytes(process.pid));
  return {renderer: Math.max(0, ...ofType('renderer')), gpu: Math.max(0, ...ofType('gpu-process'))};
}

// Playing.

async function launch() {
  return puppeteer.launch({
    executablePath: process.env.TARSEL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio',
           '--disable-features=SpareRendererForSitePerProcess', ...(gpu ? swiftShader : [])],
  });
}

/// Opens the page in a fresh browser, as the phone, and waits for its first picture.
async function openSlowed(url) {
  const browser = await launch();
  const opened = await openPhone(url, {browser});
  const devtools = await opened.page.createCDPSession();
  await devtools.send('Network.enable');
  await devtools.send('Network.emulateNetworkConditions', {
    offline: false, latency: phone.latency, downloadThroughput: phone.megabits * 1e6 / 8,
    uploadThroughput: phone.megabits * 1e6 / 8});
  await devtools.send('Emulation.setCPUThrottlingRate', {rate: phone.cpu});
  await opened.page.goto(url + '?timings&random=0' + (onPage ? '&onpage' : '') + (slowDrawer ? '&slowdrawer=' + phone.cpu : ''), {waitUntil: 'load'});
  await until(opened, () => opened.log.includes('the first picture is up'), 'the first picture', 60);
  await sleep(200);
  return opened;
}

/// What came before the first picture: its time, and the bytes sent, by kind of file.
async function firstPicture(opened) {
  return opened.page.evaluate(() => {
    const first = tarselTimings.draws.find(draw => draw.shown);
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
                        .filter(entry => entry.responseEnd <= first.at);
    const bytes = {};
    for (const entry of entries) {
      const path = new URL(entry.name).pathname;
      const kind = path.endsWith('/') ? 'page' : path.split('/').pop().replace(/^.*\./, '');
      bytes[kind] = (bytes[kind] || 0) + entry.transferSize;
    }
    return {at: first.presented, bytes};
  });
}

/// What the page noted, with each file that it fetched: its name, when it was asked for and came, and its
/// bytes as sent.
const timingsOf = opened => opened.page.evaluate(() => ({
  ...tarselTimings,
  fetches: performance.getEntriesByType('resource').map(entry => ({
    name: new URL(entry.name).pathname, start: entry.startTime, end: entry.responseEnd, sent: entry.transferSize})),
}));

/// A route's last touch sets its ending going, and the end page comes some three seconds later, or more when
/// the page's thread is busy: the figures are read once it is up, and the page at rest.
async function toTheEndPage(opened) {
  const ended = () => opened.page.evaluate(() => tarselTimings.pages.at(-1).label === 'finalpages');
  await until(opened, ended, 'the end page', 30).catch(() => {});
  await sleep(3000);
}

async function studyRun(url, touches) {
  const opened = await openSlowed(url);
  const first = await firstPicture(opened);
  await playTouches(opened, touches, 100, hold);
  await toTheEndPage(opened);
  const timings = await timingsOf(opened);
  const trouble = opened.log.filter(line => /damaged|cannot|pageerror|tarsel:/.test(line));
  await opened.browser.close();
  if (trouble.length) throw new Error('the page reported trouble:\n' + trouble.join('\n'));
  return {first, timings};
}

/// The lists of what the page notes that a visit takes out of it as it goes.
const drained = ['touches', 'draws', 'turns', 'decoded', 'foreseen', 'lifts'];

/// Takes out of the page, into `taken`, what it noted more than half a minute ago, by when then nothing that
/// it notes of the same thing later is still to come. A visit of all eight episodes notes some 70,000 things,
/// about 10 MB of the page's memory, which a player's page, noting nothing, does not hold.
async function drain(opened, taken) {
  const old = await opened.page.evaluate((lists, age) => {
    const before = performance.now() - age;
    const out = {};
    for (const list of lists) {
      const noted = tarselTimings[list];
      let count = 0;
      while (count < noted.length && noted[count].at < before) ++count;
      out[list] = noted.splice(0, count);
    }
    return out;
  }, drained, 30000);
  for (const list of drained) taken[list].push(...old[list]);
}

async function allEpisodesRun(url, touches) {
  const opened = await openSlowed(url);
  // The most that the page held at any moment of the visit, read once a second.
  let peak = {renderer: 0, gpu: 0};
  const sample = setInterval(() => {
    const now = pageMemory(opened.browser);
    if (now.renderer + now.gpu > peak.renderer + peak.gpu) peak = now;
  }, 1000);
  const taken = Object.fromEntries(drained.map(list => [list, []]));
  let draining = Promise.resolve();
  const drainer = setInterval(() => draining = draining.then(() => drain(opened, taken)), 5000);
  await playTouches(opened, touches, 100, hold);
  await toTheEndPage(opened);
  clearInterval(sample);
  clearInterval(drainer);
  await draining;
  const memory = pageMemory(opened.browser);
  const timings = await timingsOf(opened);
  for (const list of drained) timings[list] = [...taken[list], ...timings[list]];
  const jsHeap = await opened.page.evaluate(() => performance.memory ? performance.memory.usedJSHeapSize : 0);
  await opened.browser.close();
  // Which episodes came to their end pages, as the headless game's did.
  const ended = [];
  for (let k = 0, episode = 0; k < timings.pages.length; ++k) {
    if (timings.pages[k].label === 'loading') ++episode;
    if (timings.pages[k].label === 'finalpages' && !ended.includes(episode)) ended.push(episode);
  }
  return {timings, memory, peak, jsHeap, ended};
}

// The figures.

function keptAs(name, run) {
  if (!keep) return;
  mkdirSync(keep, {recursive: true});
  writeFileSync(join(keep, name + '.json'), JSON.stringify(run));
}

const server = await serve(resolve(siteFolder));
const url = `http://127.0.0.1:${server.address().port}/`;
const loadBefore = load();
const version = await (async () => {
  const browser = await launch();
  const said = await browser.version();
  await browser.close();
  return said.replace(/^\D+/, '');
})();
try {
  const study = touchesOf(routeOf(1));
  const studyRuns = [];
  for (let run = 1; run <= runs; ++run) {
    console.error(`== The study's route by touch, run ${run} of ${runs}`);
    studyRuns.push(await studyRun(url, study));
    keptAs('study' + run, studyRuns.at(-1));
  }
  let visit = '';
  for (let episode = 1; episode <= 8; ++episode) visit += routeOf(episode);
  const all = touchesOf(visit);
  const visits = [];
  for (let run = 1; run <= allRuns; ++run) {
    console.error(`== All eight routes in one visit, run ${run} of ${allRuns}`);
    visits.push(await allEpisodesRun(url, all));
    keptAs('all' + run, visits.at(-1));
  }

  const mb = bytes => (bytes / 1e6).toFixed(bytes < 1e7 ? 2 : 0);
  const ms = value => Number.isFinite(value) ? (value < 10 ? value.toFixed(1) : Math.round(value)) : '-';
  const of = (list, pick) => median(list.map(pick));
  const sent = run => Object.values(run.first.bytes).reduce((a, b) => a + b, 0);
  // With no run of the study (`--runs 0`), its rows say '-'.
  const kinds = studyRuns.length ? Object.keys(studyRuns[0].first.bytes) : [];
  kinds.sort((a, b) => studyRuns[0].first.bytes[b] - studyRuns[0].first.bytes[a]);
  const byKind = kinds.map(kind => `${kind} ${mb(of(studyRuns, run => run.first.bytes[kind] || 0))}`);
  const taps = studyRuns.map(run => tapTimes(run.timings));
  const tapsAt = share => ms(median(taps.map(times => percentile(times, share))));
  const drawnOff = studyRuns.every(run => run.timings.drawerOff);
  const checked = ms(median(studyRuns.map(run => percentile(tapTimes(run.timings, true), 0.99))));
  const studyFrames = studyRuns.map(run => frameTimes(run.timings));
  const visitFrames = visits.map(run => frameTimes(run.timings));
  const framesAt = (runsOf, share) => ms(median(runsOf.map(times => percentile(times, share))));
  const waits = visits.flatMap(run => pageWaits(run.timings));
  const longest = list => ms(Math.max(...list.map(wait => wait.wait)));
  const memory = pick => mb(of(visits, run => pick(run.memory)));

  const rows = [
    ['bytes before the first picture, as sent', '3 MB', `${mb(of(studyRuns, sent))} MB (${byKind.join(', ')})`],
    ['page opened to first picture', '3 s', `${(of(studyRuns, run => run.first.at) / 1000).toFixed(2)} s`],
    ["an episode's title page held back for its pictures after its loading animation, longest of all", '0 ms',
     `${longest(waits.filter(wait => wait.after === 'loading'))} ms; its room's view` +
         ` ${longest(waits.filter(wait => wait.label === 'main'))} ms; timelines fetched while the game` +
         ` waited: ${of(visits, run => run.timings.needed.length)}`],
    ["tap to new picture, 99th percentile over the study's route", '50 ms',
     `${tapsAt(0.99)} ms (median ${tapsAt(0.5)} ms, slowest ${tapsAt(1)} ms, of` +
         ` ${of(taps, times => times.length)} taps)` +
         (drawnOff ? '' : `; timed to the drawer's second frame, ${checked} ms`)],
    ['a frame of any animation, 99th percentile', '33 ms',
     `${framesAt(studyFrames, 0.99)} ms over the study's route (median ${framesAt(studyFrames, 0.5)} ms, of` +
         ` ${of(studyFrames, times => times.length)} frames); ${framesAt(visitFrames, 0.99)} ms over all eight`],
    ["the page's memory after all eight episodes in one visit", '200 MB',
     `${memory(used => used.renderer + used.gpu)} MB (the visits:` +
         ` ${visits.map(run => mb(run.memory.renderer + run.memory.gpu)).join(', ')} MB;` +
         ` renderer ${memory(used => used.renderer)}, GPU process` +
         ` ${memory(used => used.gpu)}; JavaScript heap ${mb(of(visits, run => run.jsHeap))}, the game's` +
         ` ${mb(of(visits, run => run.timings.gameMemory))}; the most at any moment of the visit` +
         ` ${mb(of(visits, run => run.peak.renderer + run.peak.gpu))}); routes that came` +
         ` to their end pages: ${visits.map(run => run.ended.join(' ')).join('; ')}`],
  ];
  console.log('| what | goal | measured |\n|---|---|---|');
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
  console.log(`\nChromium ${version}, canvas ${gpu ? 'on SwiftShader' : 'drawn by the processor'}` +
              ` ${drawnOff ? 'in a worker' + (slowDrawer ? ' slowed as much' : ' not slowed') : "on the page's thread"};` +
              ' processor' +
              ` ${phone.cpu} times slower, ${phone.megabits} Mbit/s with ${phone.latency} ms a request;` +
              ` each tap held ${hold} ms;` +
              ` medians of ${runs} runs of the study's route and ${allRuns} of all eight; load ${loadBefore}` +
              ` before, ${load()} after; ${new Date().toISOString().slice(0, 10)}`);
} finally {
  server.close();
}
