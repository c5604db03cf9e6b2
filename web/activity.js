// The browser's stand-in for the app's Android activity (as java/ is the desktop's): the fourteen
// methods the game's native bridge calls, doing what the game relies on. Analytics and adverts
// are written to the console; web pages and the share pages open in a new tab; the reward movie
// is a three-second card over the game that takes every touch; a local notification shows
// through the browser's Notification when the page may show them, and is written to the console
// otherwise. Every call is also kept in `calls` (method and arguments) for whoever looks.
var hamcamActivity = (function () {
  'use strict';

  // Seconds from createMovieReward() until the movie can be played, and a movie's length.
  var MOVIE_LOAD_SECONDS = 2.0;
  var MOVIE_PLAY_SECONDS = 3.0;
  var ALERT_TITLE = 'hamcam';

  var activity = { calls: [] };
  var movieLoadStartedAt = NaN; // when the current load began
  var moviePlayStartedAt = NaN; // when the last movie began
  var moviePlayedReal = false;  // that movie was a real one: the next one loads after it
  var alertTimer = null;
  var alertText = null;

  function now() {
    return performance.now() / 1000;
  }

  function record(method, args) {
    activity.calls.push([method].concat(Array.prototype.slice.call(args)));
  }

  function openPage(address) {
    var opened = window.open(address, '_blank', 'noopener');
    console.log('hamcam: page ' + address + (opened === null ? ' (the browser kept it closed)' : ''));
  }

  function moviePlaying(at) {
    return !isNaN(moviePlayStartedAt) && at < moviePlayStartedAt + MOVIE_PLAY_SECONDS;
  }

  // Once a real movie has ended the next one starts loading, as an advert provider does.
  function settleMovie(at) {
    if (moviePlayedReal && !moviePlaying(at)) {
      moviePlayedReal = false;
      movieLoadStartedAt = moviePlayStartedAt + MOVIE_PLAY_SECONDS;
    }
  }

  function movieReady(at) {
    settleMovie(at);
    return !moviePlaying(at) && !isNaN(movieLoadStartedAt) &&
           at >= movieLoadStartedAt + MOVIE_LOAD_SECONDS;
  }

  // The movie's card: the whole page, a countdown, every touch kept from the game.
  function showMovie(endsAt) {
    var card = document.createElement('div');
    card.className = 'hamcam-card';
    document.body.appendChild(card);
    function tick() {
      var left = Math.ceil(endsAt - now());
      if (left <= 0) {
        card.remove();
        return;
      }
      card.textContent = 'どうが さいせいちゅう ' + left;
      setTimeout(tick, 100);
    }
    tick();
  }

  function cancelAlert() {
    if (alertTimer !== null) {
      clearTimeout(alertTimer);
      alertTimer = null;
    }
    alertText = null;
  }

  function share(base, text) {
    openPage(base + encodeURIComponent(text));
  }

  activity.openTweetDialog = function (text, imagePath) {
    record('openTweetDialog', arguments);
    share('https://twitter.com/intent/tweet?text=', text);
  };

  activity.openLineDialog = function (text, imagePath) {
    record('openLineDialog', arguments);
    share('https://line.me/R/share?text=', text);
  };

  activity.setLocalAlert = function (text, delaySeconds) {
    record('setLocalAlert', arguments);
    cancelAlert();
    alertText = text;
    alertTimer = setTimeout(function () {
      alertTimer = null;
      alertText = null;
      if (typeof Notification !== 'undefined' && Notification.permission === 'granted') {
        new Notification(ALERT_TITLE, { body: text });
      } else {
        console.log('hamcam: notification: ' + text);
      }
    }, Math.max(0, delaySeconds) * 1000);
  };

  activity.stopLocalAlert = function () {
    record('stopLocalAlert', arguments);
    cancelAlert();
  };

  // The text of the pending notification, or null.
  activity.pendingLocalAlert = function () {
    return alertText;
  };

  activity.sendView = function (screenName) {
    record('sendView', arguments);
    console.log('hamcam: analytics view ' + screenName);
  };

  activity.sendEvent = function (category, action, label, value) {
    record('sendEvent', arguments);
    console.log('hamcam: analytics event ' + [category, action, label, value].join(' / '));
  };

  activity.viewInterstitialAd = function () {
    record('viewInterstitialAd', arguments);
    console.log('hamcam: a full-screen advert would show here');
  };

  activity.createMovieReward = function () {
    record('createMovieReward', arguments);
    var at = now();
    settleMovie(at);
    if (isNaN(movieLoadStartedAt) && !moviePlaying(at)) {
      movieLoadStartedAt = at;
    }
  };

  activity.playMovieReward = function () {
    record('playMovieReward', arguments);
    var at = now();
    if (movieReady(at)) {
      moviePlayStartedAt = at;
      moviePlayedReal = true;
      movieLoadStartedAt = NaN;
      console.log('hamcam: the reward movie plays');
      showMovie(at + MOVIE_PLAY_SECONDS);
    } else if (!moviePlaying(at)) {
      // Nothing to show: the "movie" is over at once, so whoever waits for its end does not
      // wait forever.
      moviePlayStartedAt = at - MOVIE_PLAY_SECONDS;
    }
  };

  activity.isOkMovieReward = function () {
    record('isOkMovieReward', arguments);
    return movieReady(now());
  };

  activity.isEndMovieReward = function () {
    record('isEndMovieReward', arguments);
    var at = now();
    settleMovie(at);
    return !isNaN(moviePlayStartedAt) && !moviePlaying(at);
  };

  activity.viewWebpage = function (address) {
    record('viewWebpage', arguments);
    openPage(address);
  };

  activity.viewNORAPIApps = function () {
    record('viewNORAPIApps', arguments);
    console.log('hamcam: the more-apps list would show here');
  };

  activity.closeNORAPIApps = function () {
    record('closeNORAPIApps', arguments);
    console.log('hamcam: the more-apps list closes');
  };

  return activity;
})();
