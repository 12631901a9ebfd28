// Serves the site folder on the loopback as a web server would: what compresses is sent compressed, each
// file compressed once, and a versioned address (`?v=`) may be kept by the browser for a year.
import {readFile, readdir, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.ttf': 'font/ttf', '.png': 'image/png', '.webp': 'image/webp', '.svg': 'image/svg+xml', '.flac': 'audio/flac',
  '.pictures': 'application/octet-stream',
};
/// Pictures and sounds are compressed already.
const compressible = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.ttf', '.svg']);

/// Serves `folder`; what the page fetches before its first picture, the files at its top and in its `art` and
/// `fonts` folders, is compressed before the first request, as a site would be when it is put up.
export async function serve(folder, port = 0, host = '127.0.0.1') {
  const packed = new Map();  // encoding and path -> {length, bytes}
  const pack = (encoding, path, body) => {
    const key = encoding + ' ' + path;
    if (!packed.has(key) || packed.get(key).length !== body.length) {
      packed.set(key, {length: body.length, bytes: encoding === 'br' ?
          brotliCompressSync(body, {params: {[constants.BROTLI_PARAM_QUALITY]: 9}}) : gzipSync(body, {level: 9})});
    }
    return packed.get(key).bytes;
  };
  for (const under of ['', 'art', 'fonts']) {
    for (const name of await readdir(join(folder, under))) {
      const path = join(folder, under, name);
      if (!compressible.has(extname(path))) continue;
      const body = await readFile(path);
      for (const encoding of ['br', 'gzip']) pack(encoding, path, body);
    }
  }
  const server = createServer(async (request, response) => {
    try {
      const address = new URL(request.url, 'http://here');
      let path = normalize(join(folder, decodeURIComponent(address.pathname)));
      if (!path.startsWith(folder)) throw Object.assign(new Error('outside'), {code: 'ENOENT'});
      if ((await stat(path)).isDirectory()) path = join(path, 'index.html');
      const type = extname(path);
      let body = await readFile(path);
      const accepted = String(request.headers['accept-encoding'] || '');
      const encoding = !compressible.has(type) ? null : /\bbr\b/.test(accepted) ? 'br' :
                       /\bgzip\b/.test(accepted) ? 'gzip' : null;
      if (encoding) {
        body = pack(encoding, path, body);
        response.setHeader('Content-Encoding', encoding);
        response.setHeader('Vary', 'Accept-Encoding');
      }
      response.setHeader('Content-Type', types[type] || 'application/octet-stream');
      response.setHeader('Content-Length', body.length);
      response.setHeader('Cache-Control', address.searchParams.has('v') ? 'public, max-age=31536000, immutable' :
                                                                           'no-cache');
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch (error) {
      response.statusCode = error.code === 'ENOENT' || error.code === 'ENOTDIR' ? 404 : 500;
      response.end();
    }
  });
  return new Promise(resolve => server.listen(port, host, () => resolve(server)));
}
