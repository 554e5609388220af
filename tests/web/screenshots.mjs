// The pictures of the browser build in docs/, as a phone shows them: 2400 × 1080 device
// pixels (800 × 360 CSS pixels at 3 per pixel) in landscape, and the same phone upright.
//
//   node tests/web/screenshots.mjs PAGE_FOLDER OUT_FOLDER

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { serve } from '../../scripts/web-serve.mjs';
import { launchBrowser } from './devtools.mjs';

const kLandscape = { width: 800, height: 360, scale: 3 };
const kUpright = { width: 360, height: 800, scale: 3 };
const kSeconds = 90;

// Shots of the game, each taken when its script prints the scene.
const kShots = [
  { file: 'web-start-phone.png', script: 'wait 3\nprint scene' },
  // The ad network's consent form asks once, over the first race: the later shots share its
  // answer, as they share the browser's storage.
  {
    file: 'web-race-phone.png',
    script: 'scene Track1\nrealwait 1.5\ntap Consent\nwait 5\npress Gas\nwait 5\nprint scene',
  },
  {
    file: 'web-race-night-phone.png',
    script: 'set pref currentTrack int 4\nscene Track4\nwait 11\npress Gas\nwait 4\nprint scene',
  },
];

async function shoot(browser, url, viewport, file, { script, beforeLoad } = {}) {
  const page = await browser.openPage(viewport);
  if (script) {
    await page.beforeEachLoad(`window.gameAutomation = { script: ${JSON.stringify(script + '\nrealwait 600')} };`);
  }
  if (beforeLoad) await beforeLoad(page);
  await page.navigate(url);
  if (script) await page.waitForLine(/^scene = /, { seconds: kSeconds });
  else await new Promise((resolve) => setTimeout(resolve, 3000));
  writeFileSync(file, await page.screenshot());
  console.log(`wrote ${file}`);
  await page.send('Page.close').catch(() => {});
}

async function main() {
  const [folder, out] = process.argv.slice(2);
  if (!folder || !out) throw new Error('usage: node tests/web/screenshots.mjs PAGE_FOLDER OUT_FOLDER');
  const server = await serve(folder);
  const browser = await launchBrowser();
  try {
    for (const shot of kShots) {
      await shoot(browser, server.url, kLandscape, join(out, shot.file), { script: shot.script });
    }
    await shoot(browser, server.url, kUpright, join(out, 'web-rotate-hint.png'));
    // The loading bar part way: the game's code is held back until the picture is taken.
    const page = await browser.openPage(kLandscape);
    await page.send('Fetch.enable', { patterns: [{ urlPattern: '*.wasm', requestStage: 'Request' }] });
    const held = browser.connection.waitFor('Fetch.requestPaused', { sessionId: page.sessionId });
    await page.send('Page.navigate', { url: server.url });
    const { requestId } = await held;
    await new Promise((resolve) => setTimeout(resolve, 1000));
    writeFileSync(join(out, 'web-loading-phone.png'), await page.screenshot());
    console.log(`wrote ${join(out, 'web-loading-phone.png')}`);
    await page.send('Fetch.continueRequest', { requestId });
  } finally {
    await browser.close();
    await server.close();
  }
}

await main();
