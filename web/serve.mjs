// A small web server for the built page, on localhost only.
//   node web/serve.mjs DIR [--port N] [--mount /PREFIX=DIR]...
// Prints the address once it listens. --port 0 takes any free port. A file with a
// precompressed copy beside it (NAME.br, NAME.gz; web/precompress.mjs makes them) is sent
// as that copy to a browser that takes its encoding.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.script': 'text/plain; charset=utf-8',
};

// The encodings that a request's Accept-Encoding takes (those not refused with q=0).
function acceptedEncodings(header) {
  return new Set((header || '').split(',').map((part) => part.trim().split(';'))
    .filter(([, q]) => !q || !/^q=0(\.0*)?$/.test(q.trim()))
    .map(([name]) => name.trim().toLowerCase()));
}

// The copy of `file` to send: a precompressed one where the browser takes it.
function variant(file, accepted) {
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.has(encoding) && fs.existsSync(file + suffix)) return { file: file + suffix, encoding };
  }
  return { file, encoding: null };
}

// Serves `root` at / and each mount's folder at its prefix. Resolves with the server, its
// address and its traffic: one entry per request answered, its path, status, encoding
// and the bytes of its body.
export function serve(root, { port = 8080, mounts = {} } = {}) {
  const folders = Object.entries(mounts).sort((a, b) => b[0].length - a[0].length);
  const traffic = [];
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let name = decodeURIComponent(url.pathname);
    let base = root;
    for (const [prefix, folder] of folders) {
      if (name.startsWith(prefix + '/')) {
        base = folder;
        name = name.slice(prefix.length);
        break;
      }
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(base, path.normalize(name));
    if (!file.startsWith(path.resolve(base) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      const body = 'not found\n';
      traffic.push({ path: url.pathname, status: 404, encoding: null, bytes: body.length });
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end(body);
      return;
    }
    const sent = variant(file, acceptedEncodings(request.headers['accept-encoding']));
    const bytes = fs.statSync(sent.file).size;
    traffic.push({ path: url.pathname, status: 200, encoding: sent.encoding, bytes });
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': bytes,
      ...(sent.encoding ? { 'Content-Encoding': sent.encoding } : {}),
      Vary: 'Accept-Encoding',
      // Always asked again, so that a rebuilt game is seen; the service worker keeps the
      // copy for offline play.
      'Cache-Control': 'no-cache',
    });
    fs.createReadStream(sent.file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, traffic, url: `http://localhost:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const root = path.resolve(args.shift() || '.');
  let port = 8080;
  const mounts = {};
  while (args.length) {
    const flag = args.shift();
    if (flag === '--port') port = Number(args.shift());
    else if (flag === '--mount') {
      const [prefix, folder] = args.shift().split('=');
      mounts[prefix] = path.resolve(folder);
    } else {
      console.error(`serve.mjs: unknown option ${flag}`);
      process.exit(2);
    }
  }
  serve(root, { port, mounts })
    .then(({ url }) => console.log(`Blindspot is served at ${url} (Ctrl+C stops it)`))
    .catch((error) => {
      console.error(`serve.mjs: cannot listen on port ${port}: ${error.message}`);
      process.exit(1);
    });
}
