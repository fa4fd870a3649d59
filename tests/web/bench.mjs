// The page's figures in headless chromium, each beside the bare SDL2 page that draws one PNG
// (tests/web/bare, built by tools/bench_web.sh with the same emscripten and libraries, served
// the same way): bytes to the first frame and of the whole first visit, counted at the
// server; page open to the first drawn frame cold (new profile), warm (from the service
// worker) and on a slow phone connection; frames of the studio and of the judging at 1170 x 2532
// as the page draws them and drawn whole, beside the bare page's one full-screen picture at that
// size, and the browser's CPU per drawn frame beside the bare page's; the WebAssembly heap after
// each of several battles; the CPU the still main menu takes.
// Prints a table and writes build/web-bench.json.
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  openGame, play, readAnswers, root, startBrowser, startServer, waitForFiles, waitForFirstFrame,
} from './harness.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const rounds = Number(process.env.DRESSUP_BENCH_ROUNDS || 5);
const slowRounds = Number(process.env.DRESSUP_BENCH_SLOW_ROUNDS || 1);
const battles = Number(process.env.DRESSUP_BENCH_BATTLES || 4);
const megabytes = (n) => n / 1048576;
// About slow 4G: 1.6 Mbit/s down, 150 ms each way.
const slow4g = { download: 200000, upload: 93750, latency: 150 };
const phoneView = { width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// CPU seconds of the browser and every process it started, each with its kind: the page's
// renderer, the GPU process, the audio service (where the sound goes to the speakers).
function browserCpuSeconds(browserPid) {
  const tick = 100;
  const parents = new Map();
  const cpu = new Map();
  const kind = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / tick);
      const command = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      kind.set(Number(entry), /--type=renderer/.test(command) ? 'renderer' : /--type=gpu-process/.test(command) ? 'gpu'
        : /AudioService/.test(command) ? 'audio' : 'other');
    } catch { /* ended meanwhile */ }
  }
  const within = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === browserPid) return true;
    return false;
  };
  const processes = new Map();
  for (const [pid, seconds] of cpu) if (within(pid)) processes.set(pid, { seconds, kind: kind.get(pid) });
  return processes;
}

// The CPU seconds taken from `before` (browserCpuSeconds) to now, in all and by kind, by the
// processes there now: one started meanwhile counts whole, one that ended meanwhile (a closed
// page's renderer) is left out rather than taken off.
function cpuSince(before, browserPid) {
  const sum = { all: 0, renderer: 0, gpu: 0, audio: 0, other: 0 };
  for (const [pid, now] of browserCpuSeconds(browserPid)) {
    const taken = now.seconds - (before.get(pid)?.seconds ?? 0);
    sum.all += taken;
    sum[now.kind] += taken;
  }
  return sum;
}

// Bytes the page had received when its first frame was drawn: the document and every
// resource that ended by then, headers included (the browser's own resource timing).
function bytesToFirstFrame(page) {
  return page.evaluate(() => {
    const first = window.dressupFirstFrame;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.filter((e) => e.responseEnd <= first).reduce((sum, e) => sum + e.transferSize, 0);
  });
}

// The server's answers from `from` on: all bytes sent, and the bytes of each file sent once.
function counted(answersFile, from) {
  const answers = readAnswers(answersFile).slice(from);
  const once = new Map();
  for (const a of answers) once.set(a.path, Math.max(once.get(a.path) ?? 0, a.bytes));
  const sent = answers.reduce((sum, a) => sum + a.bytes, 0);
  const twice = [...once.keys()].filter((p) => answers.filter((a) => a.path === p && a.status === 200).length > 1);
  return { sent, once: [...once.values()].reduce((a, b) => a + b, 0), twice, count: answers.length };
}

// One first visit in a profile of its own, then `warmRounds` reloads. `everything` waits for
// what follows the first frame: the game's background files and the worker's copy.
async function visit(browser, server, { network, warmRounds = 0, everything = false }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phoneView, userAgent: await browser.userAgent() });
  page.consoleLines = [];
  page.on('console', (m) => page.consoleLines.push(m.text()));
  if (network) await page.emulateNetworkConditions(network);
  const from = readAnswers(server.answers).length;
  await page.goto(server.url, { waitUntil: 'load', timeout: 120000 });
  await waitForFirstFrame(page);
  const result = { cold: await page.evaluate(() => window.dressupFirstFrame), firstBytes: await bytesToFirstFrame(page) };
  if (everything) {
    await waitForFiles(page);
    await page.waitForFunction(async () => {
      const worker = await navigator.serviceWorker.ready;
      return worker.active && worker.active.state === 'activated' && navigator.serviceWorker.controller !== null;
    }, { timeout: 60000 });
    result.visit = counted(server.answers, from);
  }
  const warm = [];
  for (let i = 0; i < warmRounds; i++) {
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    warm.push(await page.evaluate(() => window.dressupFirstFrame));
  }
  result.warm = warmRounds ? median(warm) : null;
  await context.close();
  return result;
}

// Cold and warm first frames and the first visit's bytes, then first frames on a slow 4G, of
// the game and the bare page taken in turns, round by round (each round in the other order),
// so that a change of the machine's load meets both alike. A visit of the bare page goes
// first, unmeasured: the browser's first drawing context starts its graphics process.
async function startUp(browser, game, bare) {
  await visit(browser, bare, {});
  const empty = () => ({ cold: [], warm: [], firstBytes: [], slow: [], whole: null });
  const got = { game: empty(), bare: empty() };
  const servers = { game, bare };
  for (let i = 0; i < rounds; i++) {
    for (const name of i % 2 ? ['bare', 'game'] : ['game', 'bare']) {
      const v = await visit(browser, servers[name], { warmRounds: 3, everything: name === 'game' && i === 0 });
      got[name].cold.push(v.cold); got[name].warm.push(v.warm); got[name].firstBytes.push(v.firstBytes);
      if (v.visit) got[name].whole = v.visit;
    }
  }
  for (let i = 0; i < slowRounds; i++)
    for (const name of ['game', 'bare']) got[name].slow.push((await visit(browser, servers[name], { network: slow4g })).cold);
  const summed = (r) => ({ cold: median(r.cold), warm: median(r.warm), firstBytes: median(r.firstBytes), slow: median(r.slow), whole: r.whole });
  return { ours: summed(got.game), base: summed(got.bare) };
}

// A battle of the casual look from the main menu and back, in the desktop's script language.
const battle = [
  'wait 1', 'tap Play(LookSelection)', 'wait 8', 'tap itemInfo0', 'wait 17', 'tap LetsStartBtn', 'wait 2.5',
  ...['dressScroller/Item1', 'CatagoryImage1', 'hairScrolleer/Item1', 'MakeUp(0)', 'BangelsScroller/Item1',
    'CatagoryImage7', 'necklaceScroller/Item1'].flatMap((t) => [`tap ${t}`, 'wait 0.6']),
  'tap Submit', 'wait 26', 'tap Play(MainMenu)', 'wait 12',
];

// Lets the browser draw a few frames of what the game shows now.
const drawn = (page) => page.evaluate(() => new Promise((done) => {
  let left = 5;
  const next = () => (--left ? requestAnimationFrame(next) : done());
  requestAnimationFrame(next);
}));

// A phone of today: 390 x 844 CSS pixels at three device pixels to one, 1170 x 2532.
const tallPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const dressing = ['dressScroller/Item1', 'CatagoryImage1', 'hairScrolleer/Item1', 'MakeUp(0)', 'BangelsScroller/Item1',
  'CatagoryImage7', 'necklaceScroller/Item1'].flatMap((t) => [`tap ${t}`, 'wait 0.6']);
const spread = (xs) => ({ median: median(xs), low: Math.min(...xs), high: Math.max(...xs) });

// Frames of the casual look on the tall phone, in the same run as the bare page's one
// full-screen picture at that size, rounds taken in turn. As the page draws them (only what
// changed, over what the canvas kept), each waited for (one pixel read back): the model sliding
// to a category (about half a second after a tap) and the judging; the same frames drawn whole;
// the studio and the judging at rest drawn whole (a new screen). And the browser's CPU (its
// renderer and GPU process) per frame the page drew over the browser's own frames while the
// model slides, beside the bare page's per frame of its loop, so that nothing hides in the
// compositor.
async function drawnFrames(context, game, bare, pid) {
  const look = await openGame(context, game.url + '?scene=CasualLook', { viewport: tallPhone });
  const size = await look.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const picture = await context.newPage();
  await picture.emulate({ viewport: tallPhone, userAgent: await picture.browser().userAgent() });
  await picture.goto(bare.url, { waitUntil: 'load' });
  await waitForFirstFrame(picture);
  // The bare page draws its picture at every animation frame; held, so that it draws only
  // while its own frames are timed, and not over the game's.
  await picture.evaluate(() => Module.pauseMainLoop());
  const timed = (page, call, args) => page.evaluate((c, a) => Module[c](...a), call, args);
  const frames = (count, whole) => look.evaluate((k, w) => JSON.parse(
    Module.ccall('dressup_time_frames', 'string', ['number', 'number'], [k, w])), count, whole);
  const bareRounds = [];
  const bareTimed = async () => bareRounds.push(await timed(picture, '_bare_time_draws', [30, ...size]));
  const tabs = ['CatagoryImage1', 'CatagoryImage8'];
  await play(look, ['wait 8', 'tap LetsStartBtn', 'wait 3', ...dressing.slice(0, 2)]);
  // Both ways of drawing see the slides both ways.
  const slide = { parts: [], whole: [] }, studio = [];
  for (let i = 0; i < rounds; i++) {
    for (const way of ['parts', 'whole'])
      for (const tab of tabs) {
        await play(look, `tap ${tab}`);
        slide[way].push(...await frames(40, way === 'whole' ? 1 : 0));
      }
    studio.push(await timed(look, '_dressup_time_draws', [30]));
    await bareTimed();
  }
  // The browser's CPU per frame drawn over its own animation frames.
  const browserFrames = (page, count) => page.evaluate((n) => new Promise((done) => {
    let left = n;
    const next = () => (--left ? requestAnimationFrame(next) : done());
    requestAnimationFrame(next);
  }), count);
  const cpuPerFrame = async (run) => {
    const before = browserCpuSeconds(pid);
    const count = await run();
    const taken = cpuSince(before, pid);
    return (taken.renderer + taken.gpu) * 1000 / count;
  };
  const drawnSoFar = () => look.evaluate(() => Module._dressup_frames_drawn());
  const cpuSlides = [], cpuBare = [];
  await look.bringToFront();
  for (let i = 0; i < rounds; i++) {
    cpuSlides.push(await cpuPerFrame(async () => {
      const from = await drawnSoFar();
      for (const tab of tabs) {
        await play(look, `tap ${tab}`);
        await browserFrames(look, 45);
      }
      return (await drawnSoFar()) - from;
    }));
    // Only the page in front gets the browser's frames.
    await look.evaluate(() => Module.pauseMainLoop());
    await picture.bringToFront();
    await picture.evaluate(() => Module.resumeMainLoop());
    cpuBare.push(await cpuPerFrame(async () => {
      await browserFrames(picture, 90);
      return 90;
    }));
    await picture.evaluate(() => Module.pauseMainLoop());
    await look.bringToFront();
    await look.evaluate(() => Module.resumeMainLoop());
  }
  await play(look, [...dressing.slice(2), 'tap Submit', 'wait 6']);
  const battle = [];
  for (let i = 0; i < rounds; i++) {
    battle.push(await timed(look, '_dressup_time_draws', [30]));
    await bareTimed();
  }
  // The judging goes on: a second drawn as the page draws it, the next drawn whole, and so on.
  const judging = { parts: [], whole: [] };
  for (let i = 0; i < 14; i++) judging[i % 2 ? 'whole' : 'parts'].push(...await frames(60, i % 2));
  await look.close();
  await picture.close();
  return { size, slide, judging, studio: spread(studio), battle: spread(battle), bare: spread(bareRounds),
    cpu: { slides: spread(cpuSlides), bare: spread(cpuBare) } };
}

// The table's rows of drawn frames: milliseconds per frame as the page draws them and drawn
// whole, beside the bare page's full-screen picture, and the browser's CPU per drawn frame.
function drawnRows(draws) {
  const at = `${draws.size[0]} x ${draws.size[1]} (SwiftShader, each waited for)`;
  const bare = draws.bare.median;
  const ms = (x) => `${x.toFixed(1)} ms`;
  const times = (x) => `${(x / bare).toFixed(2)}x the bare page's full-screen picture (${ms(bare)}, ${draws.bare.low.toFixed(1)}-${draws.bare.high.toFixed(1)})`;
  const sorted = (list) => list.map((f) => f.ms).sort((a, b) => a - b);
  const framesText = (list) => {
    if (!list.length) return 'no frame drew';
    const xs = sorted(list);
    const mean = xs.reduce((a, b) => a + b, 0) / xs.length;
    const share = list.reduce((a, f) => a + f.share, 0) / list.length;
    return `median ${ms(median(xs))}, ${times(median(xs))}; mean ${ms(mean)}, 90th percentile ${ms(xs[Math.floor(xs.length * 0.9)])}; ${xs.length} frames, ${(share * 100).toFixed(0)} % of the screen drawn a frame`;
  };
  const range = (x) => `${ms(x.median)} (${x.low.toFixed(1)}-${x.high.toFixed(1)}), ${times(x.median)}`;
  return [
    [`a studio frame while the model slides to a category, as the page draws it (what changed, over the kept canvas), at ${at}`, framesText(draws.slide.parts), 'at most 8 ms'],
    ['the same slides, each frame drawn whole', framesText(draws.slide.whole), 'report'],
    ['a judging frame, as the page draws it', framesText(draws.judging.parts), 'at most 8 ms'],
    ['judging frames drawn whole (the seconds between)', framesText(draws.judging.whole), 'report'],
    ['the studio at rest drawn whole (a new screen)', range(draws.studio), 'report'],
    ['the judging at rest drawn whole (a new screen)', range(draws.battle), 'report'],
    ['CPU of the renderer and GPU process per frame the page drew over the browser\'s frames while the model slides', `${ms(draws.cpu.slides.median)} (${draws.cpu.slides.low.toFixed(1)}-${draws.cpu.slides.high.toFixed(1)}); the bare page ${ms(draws.cpu.bare.median)} (${draws.cpu.bare.low.toFixed(1)}-${draws.cpu.bare.high.toFixed(1)}) per frame of its loop, ${(draws.cpu.slides.median / draws.cpu.bare.median).toFixed(2)}x`, 'report'],
  ];
}

async function main() {
  const folder = mkdtempSync(path.join(tmpdir(), 'dressup-bench-'));
  const game = await startServer({ answers: path.join(folder, 'game.jsonl') });
  const bare = await startServer({ folder: path.join(root, 'build/web-bare'), answers: path.join(folder, 'bare.jsonl') });
  game.answers = path.join(folder, 'game.jsonl');
  bare.answers = path.join(folder, 'bare.jsonl');
  const browser = await startBrowser();
  try {
    const { ours, base } = await startUp(browser, game, bare);

    const context = await browser.createBrowserContext();
    const pid = browser.process().pid;
    const draws = await drawnFrames(context, game, bare, pid);

    // The heap after each battle, each screen of it drawn on the way: it grows while the
    // first battle fills the caches, and no more after it.
    const menu = await openGame(context, game.url);
    const heaps = [];
    for (let b = 0; b < battles; b++) {
      for (const line of battle) {
        await play(menu, line);
        await drawn(menu);
      }
      heaps.push(await menu.evaluate(() => Module.HEAP8.buffer.byteLength));
    }
    await menu.close();

    // The menu's play button pulses: drawn at the ambient rate at first, then not at all once
    // nobody has touched the page for a while (the paced loop's rest). Measured in a browser
    // of its own, so that the renderers of the pages before (closed, still ending) and what
    // they left behind are not counted as the menu's.
    await context.close();
    const quiet = await startBrowser();
    const quietPid = quiet.process().pid;
    await openGame(await quiet.createBrowserContext(), game.url);
    const cpuOver = async (seconds) => {
      const cpuBefore = browserCpuSeconds(quietPid);
      const wallBefore = Date.now();
      await new Promise((r) => setTimeout(r, seconds * 1000));
      const taken = cpuSince(cpuBefore, quietPid);
      const wall = (Date.now() - wallBefore) / 1000;
      return Object.fromEntries(Object.keys(taken).map((k) => [k, taken[k] / wall]));
    };
    await new Promise((r) => setTimeout(r, 1000));
    const ambient = await cpuOver(8);
    await new Promise((r) => setTimeout(r, 3000));
    // At rest, three windows of ten seconds: the one of the middle renderer figure, so that one
    // window the machine's other work crowded into does not make the figure.
    const rests = [];
    for (let i = 0; i < 3; i++) rests.push(await cpuOver(10));
    const idle = rests.sort((a, b) => a.renderer - b.renderer)[1];
    await quiet.close();

    const times = (a, b) => `${(a / b).toFixed(2)}x bare`;
    const percent = (x) => `${(x * 100).toFixed(1)} %`;
    const cpuText = (c) => `renderer ${percent(c.renderer)}, GPU process ${percent(c.gpu)}, audio service ${percent(c.audio)}; the whole browser ${percent(c.all)} of a core`;
    const rows = [
      ['bytes to the first frame', `${megabytes(ours.firstBytes).toFixed(2)} MB (bare ${megabytes(base.firstBytes).toFixed(2)} MB, ${times(ours.firstBytes, base.firstBytes)})`, 'at most 2.2 MB'],
      ['bytes of the whole first visit, counted at the server', `${megabytes(ours.whole.sent).toFixed(2)} MB in ${ours.whole.count} answers; the files sent once ${megabytes(ours.whole.once).toFixed(2)} MB${ours.whole.twice.length ? '; sent twice: ' + ours.whole.twice.join(' ') : ''}`, 'at most the files sent once'],
      ['first frame at slow 4G (1.6 Mbit/s, 150 ms)', `${(ours.slow / 1000).toFixed(1)} s (bare ${(base.slow / 1000).toFixed(1)} s, ${times(ours.slow, base.slow)})`, 'at most 12 s'],
      ['first frame, cold (new profile)', `${ours.cold.toFixed(0)} ms (bare ${base.cold.toFixed(0)} ms, ${times(ours.cold, base.cold)})`, 'at most 1.5x bare'],
      ['first frame, warm (service worker; bare: HTTP cache)', `${ours.warm.toFixed(0)} ms (bare ${base.warm.toFixed(0)} ms, ${times(ours.warm, base.warm)})`, 'at most 1.5x bare'],
      ...drawnRows(draws),
      [`WebAssembly heap after each of ${battles} battles`, heaps.map((h) => megabytes(h).toFixed(1)).join(' / ') + ' MB', 'flat after the first battle'],
      ['CPU of the browser, main menu, its first seconds (the button pulses)', cpuText(ambient), 'report'],
      ['CPU while the main menu sits still (at rest), its music playing (the middle of three windows of 10 s)', cpuText(idle), 'renderer at most 3 %'],
    ];
    console.log('| figure | value | goal |\n|---|---|---|');
    for (const [name, value, goal] of rows) console.log(`| ${name} | ${value} | ${goal} |`);
    writeFileSync(path.join(root, 'build/web-bench.json'),
      JSON.stringify({ ours, bare: base, draws, heaps, ambient, idle }, null, 2));
  } finally {
    await browser.close();
    game.close();
    bare.close();
    rmSync(folder, { recursive: true, force: true });
  }
}

await main();
