// The browser build played in headless Chromium as a phone would play it:
//   - a finger held on the on-screen gas pedal drives the car more than 20 m,
//   - going back (the back gesture) pauses the race instead of leaving the page,
//   - the coins collected are still there after the page is reloaded (the data folder in
//     IndexedDB),
//   - a screen capture (F12) arrives as a download and shows a picture, as the page does,
//   - a second tab of the game waits instead of playing over the first one's progress.
// The game reports through its automation script (handed to the page before it loads) on the
// console; the touches, keys and reload come from outside, through the DevTools protocol.
//
//   node tests/web/browser_test.mjs PAGE_FOLDER

import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serve } from '../../scripts/web-serve.mjs';
import { launchBrowser } from './devtools.mjs';
import { decodePng, pictureContent } from './png.mjs';

const kDriveMetres = 20;
const kViewport = { width: 960, height: 540 };
// Generous limits: they only stop a run that would otherwise hang; a passing run takes less.
const kStartSeconds = 90;
const kDriveSeconds = 90;
const kSaveSeconds = 20;
// A picture with fewer colours than this, or more than this share of one colour, is blank.
const kMinColours = 24;
const kMinVaried = 0.05;

// The race of track 1, then the game time, the car's position and the coins four times a
// second of real time (so also while paused), for longer than the test needs.
const kRaceScript = [
  'scene Track1',
  'wait 4', // the pedals open at 3.5 s
  'tap Consent', // the ad network asks once, over the race
  'locate Gas',
  ...Array.from({ length: 1200 },
    () => 'print time\nprint object tag:Car x\nprint pref Coins int\nrealwait 0.25'),
].join('\n');
// After the reload: the coins as the store has them, and nothing more.
const kReloadScript = 'print pref Coins int\nrealwait 600';

function check(condition, message) {
  if (!condition) throw new Error(message);
}

function number(match) {
  return Number(match[1]);
}

async function savesSettled(page) {
  const deadline = Date.now() + kSaveSeconds * 1000;
  while (await page.evaluate('Module.persistentFiles.busy()')) {
    check(Date.now() < deadline, `the data folder was still being saved after ${kSaveSeconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

function checkPicture(png, what) {
  const content = pictureContent(decodePng(png));
  check(content.colours >= kMinColours && content.varied >= kMinVaried,
    `${what} looks blank: ${content.colours} colours, ${(content.varied * 100).toFixed(1)} % ` +
    'away from the commonest');
  return content;
}

async function checkLoaded(page) {
  const loaded = await page.evaluate('!!document.getElementById("canvas")');
  check(loaded, `the game's page did not load: ${await page.evaluate('document.body.innerText')}`);
}

async function drive(page) {
  const gas = await page.waitForLine(/^Gas\.screen = (\S+) (\S+)$/, { seconds: kStartSeconds });
  check(gas[1] !== 'none', 'the gas pedal is not on screen');
  // The game counts device pixels; touches are given in CSS pixels.
  const ratio = await page.evaluate(
    'document.getElementById("canvas").width / document.getElementById("canvas").clientWidth');
  const at = [Number(gas[1]) / ratio, Number(gas[2]) / ratio];
  const startX = number(await page.waitForLine(/^tag:Car\.x = (\S+)$/, { from: gas.lineIndex }));
  const startCoins = number(await page.waitForLine(/^Coins = (\S+)$/, { from: gas.lineIndex }));

  await page.touch('touchStart', [at]);
  const deadline = Date.now() + kDriveSeconds * 1000;
  let x = startX;
  let coins = startCoins;
  let from = page.lines.length;
  while (x - startX <= kDriveMetres || coins <= startCoins) {
    const left = (deadline - Date.now()) / 1000;
    check(left > 0, `after ${kDriveSeconds} s on the gas the car went ${(x - startX).toFixed(1)} m ` +
      `and the coins went from ${startCoins} to ${coins}`);
    const line = await page.waitForLine(/^(tag:Car\.x|Coins) = (\S+)$/, { from, seconds: left });
    from = line.lineIndex + 1;
    if (line[1] === 'Coins') coins = Number(line[2]);
    else x = Number(line[2]);
  }
  await page.touch('touchEnd', []);
  return { metres: x - startX, startCoins, coins };
}

// Back, as the gesture would: game time must stop (the pause menu) and the page must stay.
async function goBack(page) {
  const address = await page.evaluate('location.href');
  await page.evaluate('history.back()');
  let from = page.lines.length;
  let last = null;
  let coins = null;
  const deadline = Date.now() + kStartSeconds * 1000;
  for (;;) {
    const line = await page.waitForLine(/^(time|Coins) = (\S+)$/, { from, seconds: kStartSeconds });
    from = line.lineIndex + 1;
    if (line[1] === 'Coins') {
      coins = Number(line[2]);
      continue;
    }
    if (line[2] === last && coins !== null) break; // stopped, and the coins read since
    last = line[2];
    coins = null;
    check(Date.now() < deadline, 'going back did not pause the game');
  }
  check(await page.evaluate('location.href') === address, 'going back left the page');
  return coins;
}

async function captureDownload(browser, page, folder) {
  await browser.connection.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: folder, eventsEnabled: true,
  });
  const done = browser.connection.waitFor('Browser.downloadProgress', {
    match: (progress) => progress.state === 'completed', seconds: 30,
  });
  await page.key('F12', 'F12', 123);
  await done;
  const files = readdirSync(folder).filter((name) => name.endsWith('.png'));
  check(files.length === 1, `expected one capture download, found: ${files.join(', ') || 'none'}`);
  return { name: files[0], content: checkPicture(readFileSync(join(folder, files[0])), 'the capture') };
}

async function main() {
  const folder = process.argv[2];
  check(folder, 'usage: node tests/web/browser_test.mjs PAGE_FOLDER');
  const started = Date.now();
  const server = await serve(folder);
  const browser = await launchBrowser();
  const downloads = mkdtempSync(join(tmpdir(), 'velmora-downloads-'));
  let page;
  try {
    page = await browser.openPage({ ...kViewport, phone: true });
    const first = await page.beforeEachLoad(
      `window.gameAutomation = { script: ${JSON.stringify(kRaceScript)} };`);
    await page.navigate(server.url);
    await checkLoaded(page);
    const driven = await drive(page);
    driven.coins = await goBack(page);
    await savesSettled(page);
    const capture = await captureDownload(browser, page, downloads);
    const shown = checkPicture(await page.screenshot(), 'the page');
    const second = await browser.openPage({ ...kViewport, phone: true });
    await second.navigate(server.url);
    const waiting = await second.evaluate(
      'new Promise((done) => setTimeout(() => done(document.getElementById("stopped").hidden ? "" : ' +
      'document.getElementById("stopped-title").textContent), 2500))');
    check(waiting === 'The game is open in another tab', `a second tab shows "${waiting}"`);
    await second.send('Page.close');

    await page.send('Page.removeScriptToEvaluateOnNewDocument', { identifier: first });
    await page.beforeEachLoad(`window.gameAutomation = { script: ${JSON.stringify(kReloadScript)} };`);
    const from = page.lines.length;
    await page.reload();
    await checkLoaded(page);
    const kept = number(await page.waitForLine(/^Coins = (\S+)$/, { from, seconds: kStartSeconds }));
    check(kept === driven.coins, `after the reload the store holds ${kept} coins, not ${driven.coins}`);
    check(page.errors.length === 0, `the page threw: ${page.errors.join('; ')}`);

    console.log(`browser test passed in ${((Date.now() - started) / 1000).toFixed(1)} s: ` +
      `the gas drove the car ${driven.metres.toFixed(1)} m, back paused the race, the coins ` +
      `went from ${driven.startCoins} to ${driven.coins} and stayed after a reload, the capture ` +
      `${capture.name} shows ${capture.content.colours} colours, the page ${shown.colours}, ` +
      'and a second tab waits');
  } catch (error) {
    const tail = page ? page.lines.slice(-25).join('\n  ') : '';
    console.error(`browser test FAILED: ${error.message}` +
      (tail ? `\nthe page's last console lines:\n  ${tail}` : ''));
    process.exitCode = 1;
  } finally {
    await browser.close();
    await server.close();
    rmSync(downloads, { recursive: true, force: true });
  }
}

await main();
