// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/saved_playlists_codec.h"
#include "tests/playback/saved_playlist_printing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace reelmend::test {
namespace {

// Checks the conversion of saved playlists to and from their JSON form. Two hand-built playlists
// and a hand-written JSON text describe the same data, so writing and reading are tested
// separately before the round trip joins them. Reading tolerates unknown keys, null optionals and
// lower-case ids, but one malformed required or present value makes the complete list unreadable.
// Failure has its own result in each direction: an empty byte array from the encoder and `nullopt`
// from the decoder, neither of which is the same as an empty list.
const QUuid kPlaylistID = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
const QUuid kEntryID = QUuid::fromString(QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7"));
const QUuid kSourceID = QUuid::fromString(QStringLiteral("A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D"));
const QUuid kOtherEntryID =
    QUuid::fromString(QStringLiteral("16FD2706-8BAF-433B-82EB-8C7FADA847DA"));

// States UTC explicitly, so the expected seconds do not depend on the time zone of the machine.
QDateTime utc(int year, int month, int day, int hour, int minute, int second, int msec = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// One finished playlist with a full entry and a bare one, and one open playlist without entries.
QList<SavedPlaylist> samplePlaylists() {
    SavedPlaylistItem full;
    full.id = kEntryID;
    full.sourceItemID = kSourceID;
    full.inputPath = LocalFile(QStringLiteral("/prints/a.avi"));
    full.displayName = QStringLiteral("a.avi");
    full.outputPath = LocalFile(QStringLiteral("/prints/a_fixed.mov"));
    // The length is given because the bytes contain a NUL, at which a plain C string would end. In
    // Base64 these five bytes are `Ym0A//4=`, which has both the slash and the padding that the
    // spoilt bookmarks further down alter.
    full.outputBookmark = QByteArray("bm\0\xff\xfe", 5);
    full.duration = 12.5;
    full.state = PlaybackQueueState::played;

    SavedPlaylistItem bare;
    bare.id = kOtherEntryID;
    bare.sourceItemID = kSourceID;
    bare.inputPath = LocalFile(QStringLiteral("/prints/b.avi"));
    bare.displayName = QStringLiteral("b.avi");
    // The output path, bookmark and duration stay unset; the stored form leaves such keys out
    // instead of writing null.
    bare.state = PlaybackQueueState::failed;

    SavedPlaylist finished;
    finished.id = kPlaylistID;
    // 9465 days after the reference date plus nine hours is 817,808,400 s, and the 250 ms become
    // the fraction .25.
    finished.createdAt = utc(2026, 12, 1, 9, 0, 0, 250);
    finished.completedAt = utc(2026, 12, 1, 9, 30, 0);
    finished.items = {full, bare};
    finished.isComplete = true;

    SavedPlaylist open;
    // The same id as the bare entry above. Playlist and entry ids are separate, so the codec must
    // not mind the repetition.
    open.id = kOtherEntryID;
    // Half a second before the reference date, which gives the negative value -0.5.
    open.createdAt = utc(2000, 12, 31, 23, 59, 59, 500);
    return {finished, open};
}

// The same two playlists as written to the store; dates count from 2001-01-01 UTC.
const char kSampleJSON[] = R"([
  {"id": "0F8FAD5B-D9CB-469F-A165-70867728950E", "createdAt": 817808400.25,
   "completedAt": 817810200, "isComplete": true,
   "items": [
     {"id": "7C9E6679-7425-40DE-944B-E07FC1F90AE7",
      "sourceItemID": "A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D",
      "inputPath": "/prints/a.avi", "displayName": "a.avi",
      "outputPath": "/prints/a_fixed.mov", "outputBookmark": "Ym0A//4=", "duration": 12.5,
      "state": "played"},
     {"id": "16FD2706-8BAF-433B-82EB-8C7FADA847DA",
      "sourceItemID": "A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D",
      "inputPath": "/prints/b.avi", "displayName": "b.avi", "state": "failed"}]},
  {"id": "16FD2706-8BAF-433B-82EB-8C7FADA847DA", "createdAt": -0.5, "items": [],
   "isComplete": false}
])";

TEST(SavedPlaylistsCodecTest, WritesTheStoredForm) {
    const QByteArray encoded = encodeSavedPlaylists(samplePlaylists());
    // Parsed documents are compared, so key order and spacing in the hand-written sample do not
    // matter.
    EXPECT_EQ(QJsonDocument::fromJson(encoded), QJsonDocument::fromJson(kSampleJSON))
        << encoded.toStdString();
    // Parsing the output and writing it compactly must give the same bytes, which pins down the
    // spacing and key order of the stored text.
    EXPECT_EQ(encoded, QJsonDocument::fromJson(encoded).toJson(QJsonDocument::Compact));
    // An empty list is written as two characters, so it cannot be mistaken for the empty result
    // that signals a failure.
    EXPECT_EQ(encodeSavedPlaylists({}), "[]");
}

TEST(SavedPlaylistsCodecTest, ReadsTheStoredForm) {
    EXPECT_EQ(decodeSavedPlaylists(kSampleJSON), samplePlaylists());
}

TEST(SavedPlaylistsCodecTest, ReadsLeniently) {
    // Lower-case UUIDs, unknown keys and null optionals, written by some other hand.
    const auto read = decodeSavedPlaylists(R"([{
        "id": "0f8fad5b-d9cb-469f-a165-70867728950e", "createdAt": 0, "completedAt": null,
        "isComplete": false, "shuffle": true,
        "items": [{"id": "7c9e6679-7425-40de-944b-e07fc1f90ae7",
                   "sourceItemID": "00000000-0000-0000-0000-000000000000",
                   "inputPath": "/a.avi", "displayName": "a.avi", "state": "waiting",
                   "outputPath": null, "outputBookmark": null, "duration": null,
                   "note": {"x": 1}}]}])");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1);
    const SavedPlaylist& playlist = read->front();
    EXPECT_EQ(playlist.id, kPlaylistID);
    // Zero seconds is the reference date itself.
    EXPECT_EQ(playlist.createdAt, utc(2001, 1, 1, 0, 0, 0));
    EXPECT_FALSE(playlist.completedAt);
    ASSERT_EQ(playlist.items.size(), 1);
    const SavedPlaylistItem& item = playlist.items.front();
    EXPECT_EQ(item.id, kEntryID);
    EXPECT_TRUE(item.sourceItemID.isNull());
    EXPECT_FALSE(item.outputPath);
    EXPECT_FALSE(item.outputBookmark);
    EXPECT_FALSE(item.duration);
    EXPECT_EQ(item.state, PlaybackQueueState::waiting);
}

// Uses values that a careless conversion would damage: every byte value in the bookmark, a
// fraction with no finite binary form, and a path with a non-ASCII letter and quotation marks.
TEST(SavedPlaylistsCodecTest, RoundTripKeepsEveryField) {
    QList<SavedPlaylist> playlists = samplePlaylists();
    QByteArray allBytes;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) allBytes.append(static_cast<char>(b));
    SavedPlaylistItem& item = playlists[0].items[0];
    item.outputBookmark = allBytes;
    item.duration = 1.0 / 3.0;
    item.inputPath = LocalFile(QStringLiteral("/Drucker/Zeitraffer \u00fc \"1\".avi"));
    // A fraction of .999 s is not exact in binary, so reading has to arrive at the same
    // millisecond again and not at 998.
    playlists[1].createdAt = utc(2031, 7, 4, 23, 59, 59, 999);
    // The sample already holds played and failed; these are the other three states.
    for (const auto state :
         {PlaybackQueueState::waiting, PlaybackQueueState::ready, PlaybackQueueState::playing}) {
        SavedPlaylistItem extra = playlists[0].items[1];
        extra.id = QUuid::createUuid();
        extra.state = state;
        playlists[1].items.append(extra);
    }
    EXPECT_EQ(decodeSavedPlaylists(encodeSavedPlaylists(playlists)), playlists);
}

// JSON has no infinity, and an invalid date has no number of seconds. One such value makes the
// encoder refuse the complete list, so a caller must check for an empty result before storing it.
TEST(SavedPlaylistsCodecTest, ListsThatCannotBeWrittenAreNotWritten) {
    QList<SavedPlaylist> infinite = samplePlaylists();
    infinite[0].items[0].duration = std::numeric_limits<double>::infinity();
    QList<SavedPlaylist> undated = samplePlaylists();
    undated[1].createdAt = QDateTime();
    EXPECT_TRUE(encodeSavedPlaylists(infinite).isEmpty());
    EXPECT_TRUE(encodeSavedPlaylists(undated).isEmpty());
}

// Each case starts from the valid sample and must be rejected as a whole, although the second
// playlist remains intact. Entries or playlists are not dropped one by one.
TEST(SavedPlaylistsCodecTest, AnyFlawMakesTheWholeListUnreadable) {
    const QJsonArray sample = QJsonDocument::fromJson(kSampleJSON).array();
    // Each case spoils one thing in the sample's first playlist or its first entry.
    using Spoil = std::function<void(QJsonObject & playlist, QJsonObject & item)>;
    const struct {
        const char* name;
        // Gets copies of the first playlist and its first entry and changes either of them in
        // place.
        Spoil spoil;
    } cases[] = {
        {"playlist without id", [](QJsonObject& p, QJsonObject&) { p.remove("id"); }},
        {"playlist without createdAt", [](QJsonObject& p, QJsonObject&) { p.remove("createdAt"); }},
        {"playlist without items", [](QJsonObject& p, QJsonObject&) { p.remove("items"); }},
        {"playlist without isComplete",
         [](QJsonObject& p, QJsonObject&) { p.remove("isComplete"); }},
        {"createdAt as text",
         [](QJsonObject& p, QJsonObject&) { p["createdAt"] = "2026-12-01T09:00:00Z"; }},
        {"completedAt as text", [](QJsonObject& p, QJsonObject&) { p["completedAt"] = "later"; }},
        {"isComplete as a number", [](QJsonObject& p, QJsonObject&) { p["isComplete"] = 1; }},
        {"items as an object", [](QJsonObject& p, QJsonObject&) { p["items"] = QJsonObject(); }},
        {"id not a UUID", [](QJsonObject& p, QJsonObject&) { p["id"] = "playlist-1"; }},
        {"id in braces",
         [](QJsonObject& p, QJsonObject&) { p["id"] = "{0F8FAD5B-D9CB-469F-A165-70867728950E}"; }},
        {"id cut short",
         [](QJsonObject& p, QJsonObject&) { p["id"] = "0F8FAD5B-D9CB-469F-A165-70867728950"; }},
        {"id as a number", [](QJsonObject& p, QJsonObject&) { p["id"] = 7; }},
        {"item without id", [](QJsonObject&, QJsonObject& i) { i.remove("id"); }},
        {"item without sourceItemID",
         [](QJsonObject&, QJsonObject& i) { i.remove("sourceItemID"); }},
        {"item without inputPath", [](QJsonObject&, QJsonObject& i) { i.remove("inputPath"); }},
        {"item without displayName", [](QJsonObject&, QJsonObject& i) { i.remove("displayName"); }},
        {"item without state", [](QJsonObject&, QJsonObject& i) { i.remove("state"); }},
        {"state not one of the five", [](QJsonObject&, QJsonObject& i) { i["state"] = "paused"; }},
        {"state in capitals", [](QJsonObject&, QJsonObject& i) { i["state"] = "Played"; }},
        {"state as a number", [](QJsonObject&, QJsonObject& i) { i["state"] = 3; }},
        {"sourceItemID not a UUID", [](QJsonObject&, QJsonObject& i) { i["sourceItemID"] = "a"; }},
        {"inputPath as a number", [](QJsonObject&, QJsonObject& i) { i["inputPath"] = 1; }},
        {"outputPath as a number", [](QJsonObject&, QJsonObject& i) { i["outputPath"] = 1; }},
        // Paths are written absolute; no other text names a file wherever the list is read.
        {"inputPath relative", [](QJsonObject&, QJsonObject& i) { i["inputPath"] = "a.avi"; }},
        {"outputPath empty", [](QJsonObject&, QJsonObject& i) { i["outputPath"] = ""; }},
        {"duration as text", [](QJsonObject&, QJsonObject& i) { i["duration"] = "12.5"; }},
        {"bookmark not Base64", [](QJsonObject&, QJsonObject& i) { i["outputBookmark"] = "#!"; }},
        {"bookmark in the URL alphabet",
         [](QJsonObject&, QJsonObject& i) { i["outputBookmark"] = "Ym0A__4="; }},
        {"bookmark without padding",
         [](QJsonObject&, QJsonObject& i) { i["outputBookmark"] = "Ym0A//4"; }},
    };
    for (const auto& c : cases) {
        // Qt's JSON objects are values: these are copies, and a change reaches the document just
        // when it is put back at each level below.
        QJsonObject playlist = sample[0].toObject();
        QJsonArray items = playlist["items"].toArray();
        QJsonObject item = items[0].toObject();
        c.spoil(playlist, item);
        // Puts the entry back unless the case removed `items` or gave it another type; writing it
        // then would undo the very flaw being tested.
        if (playlist.contains("items") && playlist["items"].isArray()) {
            items[0] = item;
            playlist["items"] = items;
        }
        // A fresh copy for each case, so that flaws do not add up.
        QJsonArray spoilt = sample;
        spoilt[0] = playlist;
        EXPECT_EQ(decodeSavedPlaylists(QJsonDocument(spoilt).toJson()), std::nullopt) << c.name;
    }

    // Texts that do not parse, valid JSON that is not an array, and arrays whose elements are not
    // playlist objects.
    const char* notLists[] = {"",    "garbage", "{}",   "null",
                              "[1]", "[[]]",    "[{}]", R"({"playlists": []})"};
    for (const char* text : notLists) EXPECT_EQ(decodeSavedPlaylists(text), std::nullopt) << text;
}

} // namespace
} // namespace reelmend::test
