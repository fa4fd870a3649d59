// How the page comes to the player: each file is sent once on the first visit (counted at the
// server), the looks' files come after the first frame, and a look entered before they are
// in waits behind its loading bar and then plays.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  dump, openGame, play, readAnswers, startBrowser, startServer, waitForFiles, waitForFirstFrame, waitForState,
} from './harness.mjs';

const sceneOf = (d) => d.scene.name;
const objectAt = (d, suffix) => d.objects.find((o) => o.path.endsWith(suffix));

let server, browser, folder, answers;
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'dressup-loading-'));
  answers = path.join(folder, 'answers.jsonl');
  server = await startServer({ answers });
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

describe('the page on its first visit', () => {
  test('every file is sent once: the worker keeps what the page downloaded, and a reload asks the server for none of the game', async () => {
    const from = readAnswers(answers).length;
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url);
    await page.waitForFunction(async () => {
      const worker = await navigator.serviceWorker.ready;
      return worker.active.state === 'activated' && navigator.serviceWorker.controller !== null;
    }, { timeout: 60000 });
    const visit = readAnswers(answers).slice(from);
    const sent = new Map();
    for (const a of visit) if (a.status === 200) sent.set(a.path, (sent.get(a.path) ?? 0) + 1);
    const groups = await page.evaluate(() => window.dressupFiles.groups.filter((g) => !g.onRequest).map((g) => '/' + g.pack));
    for (const file of ['/dressup.wasm', '/dressup.js', ...groups]) assert.equal(sent.get(file), 1, `${file} sent once`);
    assert.deepEqual([...sent].filter(([, n]) => n > 1), [], 'nothing sent twice');

    const before = readAnswers(answers).length;
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    await waitForFiles(page);
    const again = readAnswers(answers).slice(before).filter((a) => a.status === 200).map((a) => a.path);
    assert.deepEqual(again.filter((p) => p.startsWith('/dressup.') || p.endsWith('.pack')), [], 'the game comes from the worker');
    await context.close();
  });

  test('the looks\' files come after the first frame; a look entered before they are in waits behind its loading bar, then plays', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // The page's own requests, held where the test says: no worker in between.
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    const held = new Map();
    const askedAt = new Map();
    let holding = true;
    page.on('request', (request) => {
      const name = new URL(request.url()).pathname.slice(1);
      if (!name.endsWith('.pack') || name === 'files-start.pack') return request.continue();
      askedAt.set(name, Date.now());
      if (holding && (name === 'files-casual.pack' || name === 'files-studio.pack')) held.set(name, request);
      else request.continue();
    });
    page.consoleLines = [];
    page.on('console', (m) => page.consoleLines.push(m.text()));
    await page.goto(server.url, { waitUntil: 'load' });
    await waitForFirstFrame(page);
    const firstFrame = await page.evaluate(() => performance.timeOrigin + window.dressupFirstFrame);
    await waitForFiles(page, ['selection']);
    for (const [name, at] of askedAt) assert.ok(at >= firstFrame - 5, `${name} asked for after the first frame`);
    assert.equal(await page.evaluate(() => window.dressupFiles.installed('casual')), false);

    // Into the casual look: the bar fills (after the card's advert, in real time), and the
    // scene waits for its files.
    await play(page, ['wait 1', 'tap Play(LookSelection)', 'wait 8', 'tap itemInfo0', 'wait 8']);
    const waiting = await waitForState(page, (d) => d.log.some((l) => l.text === "Scene 'CasualLook' waits for its files"),
      'the wait for the casual look\'s files');
    assert.equal(sceneOf(waiting), 'LookSelection');
    assert.equal(objectAt(waiting, 'loadingPanel').active, true, 'the loading bar stays on the screen');
    // The look's groups went to the front of the line: the studio's is asked for (and held).
    assert.deepEqual([...held.keys()], ['files-studio.pack']);
    assert.equal(await page.evaluate(() => window.dressupFiles.installed('casual')), false);

    holding = false;
    for (const request of held.values()) request.continue();
    await waitForState(page, (d) => sceneOf(d) === 'CasualLook', 'the casual look, once its files are in');
    await play(page, ['wait 17', 'tap LetsStartBtn', 'wait 2.5', 'tap dressScroller/Item1', 'wait 0.6']);
    const dressed = await dump(page);
    assert.equal(sceneOf(dressed), 'CasualLook');
    assert.deepEqual(dressed.log.filter((l) => l.level === 'warning' || l.level === 'error').map((l) => l.text), [], 'nothing missing');
    await context.close();
  });
});
