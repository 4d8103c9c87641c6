-- Times are seconds since the epoch. Rounds and seats count from 0.

-- A deleted account keeps its row, without a name or credentials, for the sake of its opponents' histories.
CREATE TABLE IF NOT EXISTS users (
    id           INTEGER PRIMARY KEY,
    name         TEXT UNIQUE COLLATE NOCASE,
    mail         TEXT UNIQUE COLLATE NOCASE,
    password     TEXT,  -- salted and stretched
    secret       TEXT,  -- never changes: rounds that wait on a phone carry it
    sessionKey   TEXT,  -- hashed
    facebookId   TEXT UNIQUE,
    deviceId     TEXT,
    locale       TEXT,
    rating       INTEGER NOT NULL DEFAULT 1500,
    created      INTEGER NOT NULL,
    lastActivity INTEGER NOT NULL
);

-- A change that waits for its mailed link to be followed.
CREATE TABLE IF NOT EXISTS confirmations (
    id       INTEGER PRIMARY KEY,
    change   INTEGER NOT NULL,
    secret   TEXT,         -- hashed; the phone's name for the change
    link     TEXT UNIQUE,  -- hashed; made here, so that only the reader of the mail can confirm
    user     INTEGER REFERENCES users,
    name     TEXT,
    mail     TEXT,
    password TEXT,
    expires  INTEGER NOT NULL
);

-- A game that has not started is a request.
CREATE TABLE IF NOT EXISTS games (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    multi       INTEGER NOT NULL,
    wordList    TEXT NOT NULL,
    special     INTEGER NOT NULL,
    numRounds   INTEGER NOT NULL,
    autoCorrect INTEGER NOT NULL,
    sameLetters INTEGER NOT NULL,
    asked       INTEGER NOT NULL,
    started     INTEGER,
    ended       INTEGER
);

-- Whoever asked for the game has seat 0.
CREATE TABLE IF NOT EXISTS players (
    game     INTEGER NOT NULL REFERENCES games ON DELETE CASCADE,
    user     INTEGER NOT NULL REFERENCES users,
    seat     INTEGER NOT NULL,
    accepted INTEGER NOT NULL,
    archived INTEGER NOT NULL DEFAULT 0,
    outcome  TEXT CHECK (outcome IN ('won', 'lost', 'drawn')),
    PRIMARY KEY (game, user)
);
CREATE INDEX IF NOT EXISTS playersByUser ON players (user);

CREATE TABLE IF NOT EXISTS rounds (
    game    INTEGER NOT NULL REFERENCES games ON DELETE CASCADE,
    round   INTEGER NOT NULL,
    letters TEXT NOT NULL,
    level   INTEGER NOT NULL,
    PRIMARY KEY (game, round)
);

CREATE TABLE IF NOT EXISTS starts (
    game  INTEGER NOT NULL REFERENCES games,
    user  INTEGER NOT NULL REFERENCES users,
    round INTEGER NOT NULL,
    PRIMARY KEY (game, user, round)
);

-- A play without a layout is a round that its player gave up.
CREATE TABLE IF NOT EXISTS plays (
    id     INTEGER PRIMARY KEY,
    game   INTEGER NOT NULL REFERENCES games,
    user   INTEGER NOT NULL REFERENCES users,
    round  INTEGER NOT NULL,
    played INTEGER NOT NULL,
    points INTEGER NOT NULL DEFAULT 0,
    bingo  INTEGER NOT NULL DEFAULT 0,
    layout TEXT,
    UNIQUE (game, user, round)
);

CREATE TABLE IF NOT EXISTS friends (
    user   INTEGER NOT NULL REFERENCES users,
    friend INTEGER NOT NULL REFERENCES users,
    PRIMARY KEY (user, friend)
);

CREATE TABLE IF NOT EXISTS messages (
    id       INTEGER PRIMARY KEY,
    sender   INTEGER NOT NULL REFERENCES users,
    receiver INTEGER NOT NULL REFERENCES users,
    text     TEXT NOT NULL,
    unread   INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE IF NOT EXISTS goals (
    user INTEGER NOT NULL REFERENCES users,
    goal INTEGER NOT NULL,
    PRIMARY KEY (user, goal)
);

CREATE TABLE IF NOT EXISTS socialSessions (
    token    TEXT PRIMARY KEY,  -- hashed
    identity TEXT NOT NULL
);

-- What anyone may know of a player, under the names that the phone reads.
CREATE VIEW IF NOT EXISTS profiles AS
SELECT id AS UserId, name AS UserName, locale AS LanguageLocale, rating AS GlobalScore,
       row_number() OVER (ORDER BY rating DESC, id) AS GlobalPlace,
       datetime(created, 'unixepoch', 'localtime') AS Created,
       datetime(lastActivity, 'unixepoch', 'localtime') AS LastActivity
FROM users WHERE name NOT NULL;

-- Every round that was really played.
CREATE VIEW IF NOT EXISTS scores AS
SELECT plays.*, wordList, special FROM plays JOIN games ON games.id = game WHERE layout NOT NULL;

-- Every player's part in a game; it has a total once all its rounds were really played.
CREATE VIEW IF NOT EXISTS results AS
SELECT game, user, outcome, multi, wordList, special, numRounds, started,
       (SELECT iif(count(layout) = numRounds, sum(points), NULL) FROM plays
        WHERE plays.game = players.game AND plays.user = players.user) AS total
FROM players JOIN games ON games.id = game WHERE started NOT NULL;
