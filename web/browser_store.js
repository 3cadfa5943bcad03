// The page's side of web/browser_store.cpp: the data folder mounted on IndexedDB, read in once,
// then copied back after every completed change of a file under it. The game writes a file by
// filling a temporary one and renaming it over the old, so a rename, a removal or the closing
// of a file written in place marks the folder changed; the copy starts once the game's current
// pass has returned, so it always takes the files as one pass left them, in one transaction
// that lands whole or not at all (a refused copy leaves the store as it was, so files the game
// wrote together, a save transaction's, are never kept half old, half new).
mergeInto(LibraryManager.library, {
  marubel_store_mount__deps: ['$FS', '$IDBFS'],
  marubel_store_mount: function (folderPtr, store) {
    var folder = UTF8ToString(folderPtr);
    var state = { syncing: false, again: false, timer: null, watching: false };
    var under = function (path) {
      return typeof path === 'string' && (path === folder || path.indexOf(folder + '/') === 0);
    };
    // The files that changed since the last copy, and the removals, in one transaction.
    var copyOut = function (done) {
      var mount = { mountpoint: folder };
      var finished = false;
      var finish = function (error) {
        if (finished) return;
        finished = true;
        done(error);
      };
      IDBFS.getLocalSet(mount, function (error, local) {
        if (error) return finish(error);
        IDBFS.getRemoteSet(mount, function (error, remote) {
          if (error) return finish(error);
          var transaction;
          try {
            transaction = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          } catch (e) {
            return finish(e);
          }
          transaction.oncomplete = function () { finish(null); };
          transaction.onabort = function () { finish(transaction.error || new Error('the copy was abandoned')); };
          var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
          try {
            Object.keys(local.entries).forEach(function (path) {
              var kept = remote.entries[path];
              if (kept && kept.timestamp.getTime() === local.entries[path].timestamp.getTime()) return;
              IDBFS.loadLocalEntry(path, function (error, entry) {
                if (error) throw error;
                files.put(entry, path);
              });
            });
            Object.keys(remote.entries).forEach(function (path) {
              if (!local.entries[path]) files.delete(path);
            });
          } catch (e) {
            try { transaction.abort(); } catch (ignored) { /* already over */ }
            finish(e);
          }
        });
      });
    };
    var sync = function () {
      state.timer = null;
      if (state.syncing) {
        state.again = true;
        return;
      }
      state.syncing = true;
      copyOut(function (error) {
        state.syncing = false;
        if (error) console.warn('Marubel: the browser refused to keep the progress:', error);
        _marubel_store_synced(store, error ? 0 : 1);
        if (state.again) {
          state.again = false;
          sync();
        }
      });
    };
    var changed = function () {
      if (state.watching && state.timer === null) state.timer = setTimeout(sync, 0);
    };
    var watch = function (name, pathOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(FS, arguments);
        if (under(pathOf.apply(null, arguments))) changed();
        return result;
      };
    };
    watch('rename', function (from, to) { return to; });
    watch('unlink', function (path) { return path; });
    watch('rmdir', function (path) { return path; });
    watch('close', function (stream) {
      return stream && (stream.flags & 3) !== 0 ? stream.path : null;  // written to
    });
    Module['marubelStoreSync'] = sync;

    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function (error) {
      if (error) console.warn('Marubel: the kept progress cannot be read:', error);
      state.watching = !error;
      _marubel_store_opened(store, error ? 0 : 1);
    });
  },
  marubel_store_sync: function (store) {
    if (Module['marubelStoreSync']) Module['marubelStoreSync']();
  },
});
