#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// The game's writes to its copy on the server, one at a time and in order.
///
/// Callers only say what has changed. What is asked for while a write is on its way is merged: a section's latest
/// contents, or the whole game, which takes in the sections asked for before it. The contents are read from the game
/// when the write is sent. Each write names the version of the copy that the reply before it gave, so the server writes
/// it only over the copy that the game descends from.
///
/// What waits is stored, and survives a restart. A write whose reply or connection is lost is sent again, under its own
/// name, once the server can be reached: its name tells whether the first one landed. A refusal because the copy holds
/// a later write of this game's own takes that version and sends on. Only another device's write stops the queue, and
/// offers the choice between the two games; the queue goes on once the game descends from the copy again, and ends with
/// the game when the copy replaces it.
namespace upload_queue {

/// How the writes asked for so far fared.
enum class Outcome {
  Uploaded,
  /// The server could not be reached, or the game is not the signed-in player's. The writes wait, and go on later.
  NotUploaded,
  /// Another device wrote the copy after the one that the game descends from. The writes wait for the player's choice.
  CopyNewer,
};

/// A section of the game has changed. `key` is one of the `Config::KEY_D_` constants of a synced section.
void SectionChanged(const char* key);
/// The game has changed as a whole, as at a milestone.
void GameChanged();
/// The game leaves its player on this device: it goes to the copy with its unread mail and its pending score, which
/// routine writes leave out.
void SendGameAway();
/// The game stays its player's after all: its unread mail and its pending score stay out of the copy, and are taken out
/// of it if they have reached it.
void KeepHoldings();

/// The game descends from another copy now, as when it is kept for another player: the write on its way, which names
/// a version of the copy before, is made anew with the next, without the unread mail and pending score of a switch.
void Redo();

/// Calls `done` once, when everything asked for so far has reached the copy, or when the queue first meets a failure.
void AfterAll(std::function<void(Outcome)> done);

/// The player leaves the game, or it goes to the background: the whole game is asked for, and sent at once, when a
/// synced section differs from what last reached the copy. Nothing is asked while the game is leaving its player, or
/// once another device has written the copy after the one that the game descends from: the next start asks the player.
void GameLeft();
/// Runs `grant`, which takes something that the server hands out once and then forgets, and asks for the synced
/// sections that it changed: once the mail or the claim is gone, only the copy holds what it gave. For the gift of a
/// `mail`, the write that carries it acknowledges the mail too, so that the server forgets it in the same step as the
/// copy takes the gift in, and not before.
void Granted(const std::function<void()>& grant, std::optional<int64_t> mail = std::nullopt);
/// The mail whose gifts a write asked for, or on its way, carries: nothing else acknowledges it meanwhile.
std::vector<int64_t> MailCarried();
/// For a game whose frames have ended: delivers replies, and sends what is due, until everything asked for so far has
/// reached the copy, the queue meets a failure, or `seconds` of real time have passed. What has not gone stays stored,
/// and goes at the next start.
Outcome AwaitAll(double seconds);

/// Once a frame: sends what has been asked for since the last one, and tries again when that is due.
void Tick();
/// Sends what waits, as at the start of a run.
void Resume();
/// Forgets what waits, and what the copy was known to hold: the game has been replaced by a copy, and nothing of the
/// game before may reach it.
void Clear();

/// Writes sent in this run, for measuring.
int WritesSent();

}  // namespace upload_queue
