// The page's figures in headless chromium: page open to the first drawn frame (cold, then
// warm from the service worker), bytes sent on the first visit, a drawn 1080 x 1920 frame of
// the lehnga look, the WebAssembly heap there, and the CPU the still main menu takes.
// Prints a table and writes build/web-bench.json.
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { openGame, play, root, startBrowser, startServer, waitForFirstFrame } from './harness.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const rounds = Number(process.env.DRESSUP_BENCH_ROUNDS || 5);

// CPU seconds of the browser and every process it started (renderer, GPU, utility).
function browserCpuSeconds(browserPid) {
  const tick = 100;
  const parents = new Map();
  const cpu = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / tick);
    } catch { /* ended meanwhile */ }
  }
  const within = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === browserPid) return true;
    return false;
  };
  let sum = 0;
  for (const [pid, seconds] of cpu) if (within(pid)) sum += seconds;
  return sum;
}

async function firstVisit(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  page.consoleLines = [];
  await page.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(page);
  const cold = await page.evaluate(() => window.dressupFirstFrame);
  const firstBytes = bytes;
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  const warm = [];
  for (let i = 0; i < rounds; i++) {
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    warm.push(await page.evaluate(() => window.dressupFirstFrame));
  }
  await context.close();
  return { cold, warm: median(warm), firstBytes };
}

async function main() {
  const server = await startServer();
  const browser = await startBrowser();
  try {
    const cold = [], warm = [], bytes = [];
    for (let i = 0; i < rounds; i++) {
      const visit = await firstVisit(browser, server.url);
      cold.push(visit.cold); warm.push(visit.warm); bytes.push(visit.firstBytes);
    }

    const context = await browser.createBrowserContext();
    const look = await openGame(context, server.url + '?scene=IndianLehngaLook');
    await play(look, 'wait 3');
    const size = await look.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const draws = [];
    for (let i = 0; i < rounds; i++) draws.push(await look.evaluate(() => Module.ccall('dressup_time_draws', 'number', ['number'], [60])));
    const heap = await look.evaluate(() => Module.HEAP8.buffer.byteLength);
    await look.close();

    // The menu's play button pulses: drawn at the ambient rate at first, then not at all once
    // nobody has touched the page for a while (the paced loop's rest).
    const menu = await openGame(context, server.url);
    const pid = browser.process().pid;
    const cpuOver = async (seconds) => {
      const cpuBefore = browserCpuSeconds(pid);
      const wallBefore = Date.now();
      await new Promise((r) => setTimeout(r, seconds * 1000));
      return (browserCpuSeconds(pid) - cpuBefore) / ((Date.now() - wallBefore) / 1000);
    };
    await new Promise((r) => setTimeout(r, 1000));
    const ambient = await cpuOver(8);
    await new Promise((r) => setTimeout(r, 3000));
    const idle = await cpuOver(10);
    await context.close();

    const figures = [
      ['page open to the first drawn frame, cold (new profile)', median(cold), 'ms', 2000],
      ['page open to the first drawn frame, warm (service worker)', median(warm), 'ms', 1000],
      ['bytes transferred on the first visit', median(bytes) / 1048576, 'MB', 6],
      [`drawn lehnga look frame at ${size[0]} x ${size[1]}`, median(draws), 'ms', 8],
      ['WebAssembly heap in the lehnga look', heap / 1048576, 'MB', 128],
      ['CPU of the browser, main menu, its first seconds (the button pulses)', ambient * 100, '% of a core', null],
      ['CPU of the browser while the main menu sits still (at rest)', idle * 100, '% of a core', null],
    ];
    console.log('| figure | value | goal |\n|---|---|---|');
    for (const [name, value, unit, goal] of figures)
      console.log(`| ${name} | ${value.toFixed(unit === 'ms' ? 1 : 2)} ${unit} | ${goal === null ? 'report' : 'at most ' + goal + ' ' + unit} |`);
    writeFileSync(path.join(root, 'build/web-bench.json'), JSON.stringify({ cold, warm, bytes, draws, heap, ambient, idle, size }, null, 2));
  } finally {
    await browser.close();
    server.close();
  }
}

await main();
