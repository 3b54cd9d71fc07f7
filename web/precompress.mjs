// Writes a brotli (NAME.br) and a gzip (NAME.gz) copy beside each file of the built site
// that they make smaller by a tenth at least, for web/serve.mjs to send to a browser that
// takes them. A copy newer than its file is kept; one that no longer helps is removed.
//   node web/precompress.mjs SITE_DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

// Pictures and sounds are compressed already.
const kinds = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.json']);
const encoders = {
  '.br': (bytes) => zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }),
  '.gz': (bytes) => zlib.gzipSync(bytes, { level: 9 }),
};

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    return entry.isDirectory() ? files(file) : [file];
  });
}

const site = process.argv[2];
if (!site || !fs.existsSync(site)) {
  console.error('usage: node web/precompress.mjs SITE_DIR');
  process.exit(2);
}
for (const file of files(site)) {
  if (!kinds.has(path.extname(file))) continue;
  const made = fs.statSync(file).mtimeMs;
  let bytes = null;
  for (const [suffix, encode] of Object.entries(encoders)) {
    const copy = file + suffix;
    if (fs.existsSync(copy) && fs.statSync(copy).mtimeMs >= made) continue;
    bytes ??= fs.readFileSync(file);
    const packed = encode(bytes);
    if (packed.length <= bytes.length * 0.9) fs.writeFileSync(copy, packed);
    else fs.rmSync(copy, { force: true });
  }
}
