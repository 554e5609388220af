// The browser build's costs, measured from a local server in headless Chromium:
//   - download: each file the page loads before the first race, as built and gzipped;
//   - first frame: from the start of navigation to the game's first drawn frame, cold (a fresh
//     profile: nothing cached) and warm (the same page loaded again), median of RUNS;
//   - frame rate: animation frames a second over 3 s once the game runs, in a phone-shaped
//     viewport (2400 × 1080 device pixels) with SwiftShader's software WebGL.
//
//   node bench/web_bench.mjs PAGE_FOLDER [RUNS]

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { serve } from '../scripts/web-serve.mjs';
import { launchBrowser } from '../tests/web/devtools.mjs';

const kFiles = ['index.html', 'page.css', 'page.js', 'favicon.svg', 'velmora-racing.js',
  'velmora-racing.wasm', 'velmora-racing.data'];
const kPhone = { width: 800, height: 360, scale: 3 };
const kBudgetBytes = 2.5e6;
const kFrameRateSeconds = 3;
const kStartSeconds = 60;

function megabytes(bytes) {
  return (bytes / 1e6).toFixed(2) + ' MB';
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function firstFrame(page, load) {
  await load();
  const deadline = Date.now() + kStartSeconds * 1000;
  for (;;) {
    const at = await page.evaluate('window.gameFirstFrameAt || 0');
    if (at) return at / 1000;
    if (Date.now() > deadline) throw new Error(`no first frame within ${kStartSeconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

function frameRate(page) {
  return page.evaluate(`new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => {
      frames++;
      const seconds = (performance.now() - start) / 1000;
      if (seconds < ${kFrameRateSeconds}) requestAnimationFrame(count);
      else resolve(frames / seconds);
    };
    requestAnimationFrame(count);
  })`);
}

function sizes(folder) {
  console.log('file                         bytes      gzipped');
  let total = 0;
  for (const file of kFiles) {
    const body = readFileSync(join(folder, file));
    const zipped = gzipSync(body, { level: 9 }).length;
    total += zipped;
    console.log(`${file.padEnd(24)} ${String(body.length).padStart(9)} ${String(zipped).padStart(12)}`);
  }
  console.log(`first race download, gzipped: ${megabytes(total)} (budget ${megabytes(kBudgetBytes)})`);
}

async function main() {
  const [folder, runsWord = '5'] = process.argv.slice(2);
  if (!folder) throw new Error('usage: node bench/web_bench.mjs PAGE_FOLDER [RUNS]');
  const runs = Number(runsWord);
  sizes(folder);
  const server = await serve(folder);
  const cold = [];
  const warm = [];
  let rate = 0;
  try {
    for (let run = 0; run < runs; run++) {
      const browser = await launchBrowser();
      try {
        const page = await browser.openPage(kPhone);
        cold.push(await firstFrame(page, () => page.navigate(server.url)));
        warm.push(await firstFrame(page, () => page.reload()));
        if (run === 0) rate = await frameRate(page);
      } finally {
        await browser.close();
      }
    }
  } finally {
    await server.close();
  }
  const seconds = (values) => values.map((v) => v.toFixed(2)).join(' ');
  console.log(`first frame, cold: median ${median(cold).toFixed(2)} s (runs: ${seconds(cold)})`);
  console.log(`first frame, warm: median ${median(warm).toFixed(2)} s (runs: ${seconds(warm)})`);
  console.log(`frames per second at 2400 x 1080 (SwiftShader): ${rate.toFixed(0)}`);
}

await main();
