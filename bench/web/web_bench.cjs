// The browser build's figures, in Debian's chromium, headless, against the project's own local
// server (bench/web/run.sh builds the site and runs this):
//  - the download: every file of the site as the server sends it to a browser (gzip), in all;
//  - the first menu frame after navigation, on a first visit and on a second (files kept by the
//    service worker), median of RUNS;
//  - how busy the page's main thread is at the idle menu and in a full café (its tasks' time
//    over SECONDS of wall time, from the DevTools protocol's TaskDuration);
//  - the wasm heap after MINUTES of café play (a player serving every balloon every two seconds).
// Targets (not asserted): 8 MB, 2 s, 3 %, 20 %, 64 MB.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { Site, returningPlayer } = require('../../tests/web/site.cjs');
const { launch, openGame } = require('../../tests/web/browser.cjs');

const RUNS = Number(process.env.RUNS || 5);
const SECONDS = Number(process.env.SECONDS_EACH || 20);
const MINUTES = Number(process.env.MINUTES || 10);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'marubel-web-bench-'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sentBytes(url) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: { 'Accept-Encoding': 'gzip' } }, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => resolve(bytes));
    }).on('error', reject);
  });
}

async function download(site) {
  const names = fs.readdirSync(site.folder).filter((name) => !name.startsWith('.'));
  let total = 0;
  const biggest = [];
  for (const name of names) {
    const bytes = await sentBytes(site.url + name);
    total += bytes;
    biggest.push([bytes, name]);
  }
  biggest.sort((a, b) => b[0] - a[0]);
  return { total, biggest: biggest.slice(0, 3) };
}

async function firstFrame(page) {
  return page.evaluate(() => performance.getEntriesByName('marubel-first-frame')[0].startTime);
}

async function firstFrames(site) {
  const first = [], second = [];
  for (let run = 0; run < RUNS; ++run) {
    const browser = await launch(path.join(work, `start${run}`), PHONE);
    try {
      let game = await openGame(browser, site.url, { touch: true });
      first.push(await firstFrame(game.page));
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await sleep(1500);  // the worker keeps every file
      await game.page.close();
      game = await openGame(browser, site.url, { touch: true });
      second.push(await firstFrame(game.page));
    } finally {
      await browser.close();
    }
  }
  return { first: median(first), second: median(second) };
}

async function busy(page, seconds) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const start = await task();
  const began = Date.now();
  await sleep(seconds * 1000);
  return (await task() - start) / ((Date.now() - began) / 1000);
}


async function serveEverything(game) {
  for (let seat = 1; seat <= 12; ++seat) {
    if (!(await game.shown(`baloon${seat}`))) continue;
    const at = JSON.parse((await game.ask(`where baloon${seat}`)) || '{}');
    if (at.x !== undefined) await game.page.touchscreen.tap(at.x, at.y);
  }
}

async function main() {
  const site = new Site(process.env.MARUBEL_WEB_SITE, path.join(work, 'site'));
  await site.start();
  try {
    const sent = await download(site);
    console.log(`download: ${(sent.total / 1e6).toFixed(2)} MB compressed in all (${sent.biggest
      .map(([bytes, name]) => `${name} ${(bytes / 1e6).toFixed(2)} MB`).join(', ')})`);
    const starts = await firstFrames(site);
    console.log(`first menu frame: ${(starts.first / 1000).toFixed(2)} s after navigation on a first visit, ` +
      `${(starts.second / 1000).toFixed(2)} s on a second (median of ${RUNS})`);

    const browser = await launch(path.join(work, 'play'), PHONE);
    try {
      await site.seed(browser, returningPlayer(work, 3600));
      const game = await openGame(browser, site.url, { touch: true });
      await sleep(2000);
      console.log(`main thread busy at the idle menu: ${(100 * await busy(game.page, SECONDS)).toFixed(1)} % of ${SECONDS} s`);
      await game.tap('btn_play');
      while ((await game.ask('scene')) !== 'Level1') await sleep(200);
      await sleep(1000);
      await game.closeWelcomeBack();  // an hour away: the card would cover the floor
      await sleep(2000);
      let balloons = 0;
      for (let seat = 1; seat <= 12; ++seat) if (await game.shown(`baloon${seat}`)) ++balloons;
      console.log(`main thread busy in the café (${balloons} guests showing a balloon): ` +
        `${(100 * await busy(game.page, SECONDS)).toFixed(1)} % of ${SECONDS} s`);
      const heapAt = () => game.page.evaluate(() => Module.HEAP8.length / 1048576);
      const startHeap = await heapAt();
      const end = Date.now() + MINUTES * 60000;
      while (Date.now() < end) {
        await serveEverything(game);
        await sleep(2000);
      }
      console.log(`wasm heap: ${startHeap.toFixed(0)} MB as the café opened, ${(await heapAt()).toFixed(0)} MB ` +
        `after ${MINUTES} minutes of café play`);
      game.check();
    } finally {
      await browser.close();
    }
  } finally {
    await site.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
