// A small client of Chromium's DevTools protocol, over Debian's node-ws: a headless Chromium
// with software WebGL (SwiftShader), pages in a chosen viewport, their console lines, touches,
// keys and screenshots. Used by the browser test, the web benchmark and the screenshot tool.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(import.meta.url);
const WebSocket = (() => {
  try {
    return require('ws');
  } catch {
    return require('/usr/share/nodejs/ws');
  }
})();

const kStartSeconds = 60;

class Connection {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    socket.on('message', (data) => {
      const message = JSON.parse(data.toString());
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(`${message.error.message} (${message.error.code})`));
        else resolve(message.result);
        return;
      }
      for (const listener of [...this.listeners]) listener(message);
    });
    socket.on('close', () => {
      for (const { reject } of this.pending.values()) reject(new Error('DevTools connection closed'));
      this.pending.clear();
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.socket.send(JSON.stringify(message));
    });
  }

  // The first event `method` (of `sessionId`) for which `match` holds, within `seconds`.
  waitFor(method, { sessionId, match = () => true, seconds = 30 } = {}) {
    return new Promise((resolve, reject) => {
      const listener = (message) => {
        if (message.method !== method || (sessionId && message.sessionId !== sessionId)) return;
        if (!match(message.params)) return;
        clearTimeout(timer);
        this.listeners.delete(listener);
        resolve(message.params);
      };
      const timer = setTimeout(() => {
        this.listeners.delete(listener);
        reject(new Error(`no ${method} within ${seconds} s`));
      }, seconds * 1000);
      this.listeners.add(listener);
    });
  }
}

// A tab of the browser with its console lines kept.
class Page {
  constructor(connection, sessionId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.lines = [];
    this.errors = [];
    this.waiters = new Set();
    connection.listeners.add((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        const text = message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
        this.lines.push(text);
        for (const waiter of [...this.waiters]) waiter();
      } else if (message.method === 'Runtime.exceptionThrown') {
        const details = message.params.exceptionDetails;
        this.errors.push(details.exception?.description ?? details.text);
      }
    });
  }

  send(method, params = {}) {
    return this.connection.send(method, params, this.sessionId);
  }

  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', {
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (result.exceptionDetails) throw new Error(`${expression}: ${result.exceptionDetails.text}`);
    return result.result.value;
  }

  // The match of the first console line from index `from` on that `pattern` matches.
  waitForLine(pattern, { from = 0, seconds = 60 } = {}) {
    return new Promise((resolve, reject) => {
      let index = from;
      const check = () => {
        for (; index < this.lines.length; index++) {
          const match = this.lines[index].match(pattern);
          if (match) {
            finish();
            resolve(Object.assign(match, { lineIndex: index }));
            return;
          }
        }
      };
      const finish = () => {
        clearTimeout(timer);
        this.waiters.delete(check);
      };
      const timer = setTimeout(() => {
        finish();
        reject(new Error(`no console line like ${pattern} within ${seconds} s`));
      }, seconds * 1000);
      this.waiters.add(check);
      check();
    });
  }

  async navigate(url) {
    const loaded = this.connection.waitFor('Page.loadEventFired', { sessionId: this.sessionId });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    const loaded = this.connection.waitFor('Page.loadEventFired', { sessionId: this.sessionId });
    await this.send('Page.reload', {});
    await loaded;
  }

  // A script run in every document the tab loads from now on, before the page's own; its id.
  async beforeEachLoad(source) {
    return (await this.send('Page.addScriptToEvaluateOnNewDocument', { source })).identifier;
  }

  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 8, radiusY: 8, force: 1 })),
    });
  }

  async key(key, code, keyCode) {
    for (const type of ['keyDown', 'keyUp']) {
      await this.send('Input.dispatchKeyEvent', {
        type, key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode,
      });
    }
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}

// A headless Chromium on a profile of its own (a fresh one unless `profile` is given).
export async function launchBrowser({ profile } = {}) {
  const temporary = !profile;
  const folder = profile ?? mkdtempSync(join(tmpdir(), 'velmora-chromium-'));
  const args = [
    '--headless=new',
    '--remote-debugging-port=0',
    `--user-data-dir=${folder}`,
    '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-extensions',
    '--hide-scrollbars',
    '--mute-audio',
  ];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  args.push('about:blank');
  const child = spawn('chromium', args, { stdio: ['ignore', 'ignore', 'pipe'] });
  let exited = false;
  child.once('exit', () => {
    exited = true;
  });
  // A test stopped from outside (a timeout) takes its browser with it.
  const killBrowser = () => {
    if (!exited) child.kill('SIGKILL');
  };
  process.once('exit', killBrowser);
  for (const signal of ['SIGTERM', 'SIGINT']) {
    process.once(signal, () => {
      killBrowser();
      process.exit(128 + (signal === 'SIGTERM' ? 15 : 2));
    });
  }
  const endpoint = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`Chromium did not start:\n${text}`)),
      kStartSeconds * 1000);
    child.stderr.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    child.once('error', (error) => reject(new Error(`Chromium could not be run: ${error.message}`)));
    child.once('exit', (code) => reject(new Error(`Chromium exited (${code}):\n${text}`)));
  });
  const socket = new WebSocket(endpoint, { perMessageDeflate: false, maxPayload: 1 << 30 });
  await new Promise((resolve, reject) => {
    socket.once('open', resolve);
    socket.once('error', reject);
  });
  const connection = new Connection(socket);

  return {
    connection,
    // A new tab: `width` × `height` CSS pixels at `scale` device pixels each, a phone's
    // (touch, mobile viewport) unless `phone` is false.
    async openPage({ width, height, scale = 1, phone = true }) {
      const { targetId } = await connection.send('Target.createTarget', { url: 'about:blank' });
      const { sessionId } = await connection.send('Target.attachToTarget', { targetId, flatten: true });
      const page = new Page(connection, sessionId);
      await page.send('Page.enable');
      await page.send('Runtime.enable');
      await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
      await page.send('Emulation.setDeviceMetricsOverride', {
        width, height, deviceScaleFactor: scale, mobile: phone,
      });
      await page.send('Emulation.setTouchEmulationEnabled', { enabled: phone, maxTouchPoints: 5 });
      return page;
    },
    async close() {
      if (!exited) {
        await connection.send('Browser.close').catch(() => {});
        await new Promise((resolve) => {
          const timer = setTimeout(() => {
            child.kill('SIGKILL');
            resolve();
          }, 5000);
          child.once('exit', () => {
            clearTimeout(timer);
            resolve();
          });
          if (exited) resolve();
        });
      }
      socket.terminate();
      if (temporary) rmSync(folder, { recursive: true, force: true });
    },
  };
}
