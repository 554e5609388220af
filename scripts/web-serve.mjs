// Serves a folder on 127.0.0.1 as a browser expects a game page served: the right types
// (application/wasm for streaming compilation), gzip for browsers that ask for it, and
// revalidation on every load so a rebuilt game is never taken stale from the cache.
//
//   node scripts/web-serve.mjs FOLDER [PORT]    prints the page's address; PORT 0: any free one
//
// Tests and benchmarks import serve() instead.

import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};
const kCompressed = new Set(['.html', '.js', '.css', '.wasm', '.data', '.svg', '.json', '.webmanifest']);

// The file under `root` that `url` names, or null when it would leave the folder.
function fileFor(root, url) {
  const path = decodeURIComponent(new URL(url, 'http://x').pathname);
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

export function serve(folder, port = 0) {
  const root = normalize(folder);
  const zipped = new Map(); // file -> { mtime, body }
  const server = createServer(async (request, response) => {
    const file = fileFor(root, request.url);
    let info;
    try {
      info = file && (await stat(file));
    } catch {
      info = null;
    }
    if (!info || !info.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
      return;
    }
    const tag = `"${info.size}-${info.mtimeMs}"`;
    const headers = {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    let body = await readFile(file);
    if (kCompressed.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      let cached = zipped.get(file);
      if (!cached || cached.mtime !== info.mtimeMs) {
        cached = { mtime: info.mtimeMs, body: gzipSync(body, { level: 9 }) };
        zipped.set(file, cached);
      }
      body = cached.body;
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node scripts/web-serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  serve(folder, Number(port))
    .catch((error) => {
      if (error.code !== 'EADDRINUSE') throw error;
      console.log(`Port ${port} is taken; serving on another.`);
      return serve(folder, 0);
    })
    .then(({ url }) => console.log(`The game is served at ${url} (Ctrl+C stops it)`));
}
