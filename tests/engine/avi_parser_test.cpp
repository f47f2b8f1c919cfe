// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/avi_parser.h"
#include "engine/video_repair_error.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <variant>

namespace reelmend::test {
namespace {

// Writes small AVI files, healthy and damaged, to a temporary folder and checks what AVIParser
// reports for them: picture size, frame rate, where the frames lie, or the error it throws. The
// helpers build a file from the inside out: headers gives hdrl, moviOf gives movi, and fileWith
// wraps both in a RIFF file. TableOfFiles runs through the table from parserCases; the tests after
// it cover search limits, cancellation, paths that cannot be opened and sizes read from the JPEG
// itself.
Bytes frame(std::size_t size, std::uint8_t seed) {
    return tinyJPEG(size, 64, 48, seed);
}

// hdrl with avih and a video strl built from the given pieces.
RiffBuilder headers(Bytes avih, std::optional<Bytes> strh, std::optional<Bytes> strf) {
    RiffBuilder stream;
    // An absent piece leaves its chunk out altogether. strh goes before strf because the parser
    // uses a format only once a video header has named the stream.
    if (strh) stream.chunk("strh", *strh);
    if (strf) stream.chunk("strf", *strf);
    RiffBuilder hdrl;
    hdrl.chunk("avih", avih).list("strl", stream);
    return hdrl;
}

// The stream header says 30/1, while 33333 microseconds would give 1000000/33333. A result of 30/1
// therefore shows that the stream header's rate comes first.
RiffBuilder standardHeaders() {
    return headers(mainHeader(33333, 64, 48), streamHeader("vids", 1, 30), bitmapFormat(64, 48));
}

RiffBuilder moviOf(const std::vector<Bytes>& frames, std::string_view id = "00dc") {
    RiffBuilder movi;
    for (const Bytes& f : frames) movi.chunk(id, f);
    return movi;
}

Bytes fileWith(const RiffBuilder& hdrl, const RiffBuilder& movi) {
    RiffBuilder body;
    body.list("hdrl", hdrl).list("movi", movi);
    return riffFile(body);
}

struct Expected {
    std::uint32_t width, height, rate, scale;
    std::vector<Bytes> frames; // the JPEGs expected, in order
};

struct Case {
    std::string name;
    Bytes file;
    std::variant<Expected, VideoRepairError> expected;
};

// The sizes written in the chunk headers stay as they were, so after the cut they promise more
// bytes than the file has, as in a recording that broke off.
Bytes cutAfter(Bytes file, std::size_t keep) {
    file.resize(keep);
    return file;
}

std::vector<Case> parserCases() {
    // The sizes and seeds differ because the expected offsets come from searching the built file
    // for each frame's bytes. The lengths 101 and 57 are odd, which brings RIFF's padding to even
    // lengths into play.
    const Bytes f1 = frame(101, 1), f2 = frame(200, 2), f3 = frame(57, 3);
    const Bytes big = tinyJPEG(300, 1920, 1080, 4);
    std::vector<Case> cases;

    cases.push_back({"EmptyFile", {}, VideoRepairError::notAVI});
    cases.push_back({"ElevenBytes", bytesOf("RIFF\4\0\0\0AVI"), VideoRepairError::notAVI});
    {
        // A damaged signature is damage like any other when a whole frame follows.
        Bytes rifx = fileWith(standardHeaders(), moviOf({f1}));
        rifx[3] = 'X';
        cases.push_back({"RIFXSignature", rifx, Expected{64, 48, 30, 1, {f1}}});
        // There is no hdrl here, so 64 x 48 comes from the first frame and 24/1 is the default
        // rate.
        cases.push_back({"AVIXForm", riffFile(RiffBuilder().list("movi", moviOf({f1})), "AVIX"),
                         Expected{64, 48, 24, 1, {f1}}});
        // The data chunk holds a whole JPEG, but no frame chunk header stands before it, so an
        // intact RIFF file of another form stays notAVI.
        cases.push_back(
            {"ForeignRiffFile",
             riffFile(RiffBuilder().chunk("fmt ", Bytes(16, 1)).chunk("data", f1), "WAVE"),
             VideoRepairError::notAVI});
        Bytes cutJPEG = f2;
        // A zero in place of the last byte breaks the end-of-image marker FF D9. With the start of
        // the file spoiled as well, a frame chunk without a whole JPEG is not enough to take it
        // for a damaged AVI.
        cutJPEG.back() = 0;
        Bytes noWholeFrame = bytesOf("garbage garbage!");
        appendBytes(noWholeFrame, moviOf({cutJPEG}).bytes());
        cases.push_back({"DamagedStartWithoutAWholeFrame", noWholeFrame, VideoRepairError::notAVI});
    }
    cases.push_back(
        {"HealthyFile", makeAVI({.frames = {f1, f2, f3}}), Expected{64, 48, 30, 1, {f1, f2, f3}}});
    cases.push_back(
        {"SizeFromFirstFrameWhenHeadersHaveNone",
         fileWith(headers(mainHeader(33333, 0, 0), streamHeader("vids", 1, 30), std::nullopt),
                  moviOf({big, f1})),
         Expected{1920, 1080, 30, 1, {big, f1}}});
    // The sign of a bitmap height tells the order of the rows, so -1080 counts as 1080. Both
    // values of strf replace the 10 x 10 of avih.
    cases.push_back({"NegativeBitmapHeightIsBottomUp",
                     fileWith(headers(mainHeader(0, 10, 10), streamHeader("vids", 1, 30),
                                      bitmapFormat(640, -1080)),
                              moviOf({f1})),
                     Expected{640, 1080, 30, 1, {f1}}});
    // A negative width has no such meaning and is passed over. Width and height are settled
    // separately: 1280 stays from avih while 720 comes from strf.
    cases.push_back({"NegativeBitmapWidthKeepsMainHeaderWidth",
                     fileWith(headers(mainHeader(0, 1280, 10), streamHeader("vids", 1, 30),
                                      bitmapFormat(-1920, 720)),
                              moviOf({f1})),
                     Expected{1280, 720, 30, 1, {f1}}});
    cases.push_back(
        {"StreamRateIsReduced",
         fileWith(headers(mainHeader(0, 64, 48), streamHeader("vids", 2, 60), std::nullopt),
                  moviOf({f1})),
         Expected{64, 48, 30, 1, {f1}}});
    cases.push_back(
        {"NTSCRateStaysAsItIs",
         fileWith(headers(mainHeader(0, 64, 48), streamHeader("vids", 1001, 30000), std::nullopt),
                  moviOf({f1})),
         Expected{64, 48, 30000, 1001, {f1}}});
    cases.push_back(
        {"RateFromMicrosecondsPerFrame",
         fileWith(headers(mainHeader(40000, 64, 48), std::nullopt, std::nullopt), moviOf({f1})),
         Expected{64, 48, 25, 1, {f1}}});
    // A stream scale of 0 cannot be divided by, so the rate falls back to avih. 1000000 and 33333
    // have no common divisor, and the fraction is kept exact instead of being rounded to 30/1.
    cases.push_back(
        {"RateFromUnevenMicroseconds",
         fileWith(headers(mainHeader(33333, 64, 48), streamHeader("vids", 0, 30), std::nullopt),
                  moviOf({f1})),
         Expected{64, 48, 1000000, 33333, {f1}}});
    cases.push_back(
        {"RateDefaultsTo24",
         fileWith(headers(mainHeader(0, 64, 48), std::nullopt, std::nullopt), moviOf({f1})),
         Expected{64, 48, 24, 1, {f1}}});
    {
        // The cut takes 20 bytes from the end of the chunk of f3, whose header still promises 57.
        // A frame that is not there in full is dropped, and the two before it stay.
        const Bytes whole = fileWith(standardHeaders(), moviOf({f1, f2, f3}));
        cases.push_back({"CutLastFrameIsDropped", cutAfter(whole, whole.size() - 20),
                         Expected{64, 48, 30, 1, {f1, f2}}});
    }
    {
        // The chunk is 206 bytes long, but the frame is reported with 200: its size ends at the
        // end-of-image marker, not at the end of the chunk.
        Bytes padded = f2;
        padded.insert(padded.end(), 6, 0);
        cases.push_back({"ZeroPaddingAfterEndOfImageIsCutOff",
                         fileWith(standardHeaders(), moviOf({f1, padded, f3})),
                         Expected{64, 48, 30, 1, {f1, f2, f3}}});
        // 5,000 zeros put the marker too far from the end of the chunk to be found. The frame then
        // counts as incomplete and is left out, while f3 behind it is still read.
        Bytes longPadding = f2;
        longPadding.insert(longPadding.end(), 5000, 0);
        cases.push_back({"PaddingIsLookedForOnlyNearTheEnd",
                         fileWith(standardHeaders(), moviOf({f1, longPadding, f3})),
                         Expected{64, 48, 30, 1, {f1, f3}}});
    }
    {
        // Each unwanted chunk carries the whole JPEG f2, so its code is the only ground for
        // rejecting it. Both dc and db count as frames, and so do the streams 00 and 01.
        RiffBuilder movi;
        movi.chunk("00dc", f1)
            .chunk("00wb", f2)
            .chunk("ix00", f2)
            .chunk("JUNK", f2)
            .chunk("00pc", f2)
            .chunk("01db", f3);
        RiffBuilder body;
        body.list("hdrl", standardHeaders()).list("movi", movi).chunk("idx1", f2);
        cases.push_back(
            {"OnlyVideoFrameChunksCount", riffFile(body), Expected{64, 48, 30, 1, {f1, f3}}});
    }
    {
        RiffBuilder inner;
        inner.list("rec ", moviOf({f2}));
        RiffBuilder movi;
        movi.list("rec ", moviOf({f1})).list("rec ", inner).chunk("00dc", f3);
        cases.push_back({"FramesInsideRecLists", fileWith(standardHeaders(), movi),
                         Expected{64, 48, 30, 1, {f1, f2, f3}}});
    }
    {
        // Twelve nested lists are never looked into; eleven are.
        auto nested = [&](int depth, const Bytes& f) {
            // depth counts the movi list too: nested(11, f1) wraps ten rec lists around the frame,
            // and movi makes the eleventh.
            RiffBuilder current = moviOf({f});
            for (int i = 1; i < depth; ++i) current = RiffBuilder().list("rec ", current);
            return current;
        };
        RiffBuilder body;
        body.list("hdrl", standardHeaders())
            .list("movi", nested(11, f1))
            .list("movi", nested(12, f2));
        cases.push_back({"NestingLimit", riffFile(body), Expected{64, 48, 30, 1, {f1}}});
    }
    {
        RiffBuilder body;
        // A recorder that fills in list sizes at the end leaves 0 behind when it is interrupted.
        // Taken literally, that 0 would hide both frames.
        body.list("hdrl", standardHeaders()).list("movi", moviOf({f1, f2}), "LIST", 0u);
        cases.push_back({"UnfinishedZeroSizeListRunsToItsEnd", riffFile(body),
                         Expected{64, 48, 30, 1, {f1, f2}}});
        // The rec list has no size, but the movi around it has, so rec ends where that movi ends
        // and the second movi is read as a list of its own.
        RiffBuilder sized;
        sized.list("movi", RiffBuilder().list("rec ", moviOf({f1}), "LIST", 0u))
            .list("movi", moviOf({f2}));
        cases.push_back({"UnfinishedListEndsWithTheListHoldingIt",
                         riffFile(RiffBuilder().list("hdrl", standardHeaders()).raw(sized.bytes())),
                         Expected{64, 48, 30, 1, {f1, f2}}});
        // Behind the zero size only two bytes are left, fewer than the four a list type takes.
        // This must not cost the frame found before it.
        RiffBuilder stub;
        stub.list("hdrl", standardHeaders())
            .list("movi", moviOf({f1}))
            .raw(bytesOf("LIST"))
            .raw(Bytes(4, 0))
            .raw(bytesOf("ab"));
        cases.push_back(
            {"UnfinishedListWithoutRoomForItsType", riffFile(stub), Expected{64, 48, 30, 1, {f1}}});
        RiffBuilder extended;
        extended.list("hdrl", standardHeaders()).list("movi", moviOf({f1}));
        extended.list("AVIX", RiffBuilder().list("movi", moviOf({f2, f3})), "RIFF", 0u);
        cases.push_back({"ExtensionRiffChunksAreWalked", riffFile(extended),
                         Expected{64, 48, 30, 1, {f1, f2, f3}}});
    }
    {
        RiffBuilder movi;
        // The JUNK header claims nearly 4 GiB, but no data follows it. Skipping by that size would
        // jump past f2 and the next movi, so the parser has to look for the next frame chunk
        // instead.
        movi.chunk("00dc", f1).chunk("JUNK", {}, 0xFFFFFF00u).chunk("00dc", f2);
        RiffBuilder body;
        body.list("hdrl", standardHeaders()).list("movi", movi).list("movi", moviOf({f3}));
        cases.push_back({"FramesAfterADamagedHeaderAreFound", riffFile(body),
                         Expected{64, 48, 30, 1, {f1, f2, f3}}});
        // Damaged data is scanned in 64 KiB blocks: a frame header just before, across and
        // just after a block boundary is found all the same.
        for (const std::size_t gap : {65530u, 65535u, 65536u}) {
            RiffBuilder damaged;
            damaged.chunk("00dc", f1).raw(Bytes(gap, 0xEE)).chunk("00dc", f2);
            cases.push_back({"FrameAfter" + std::to_string(gap) + "DamagedBytes",
                             fileWith(standardHeaders(), damaged),
                             Expected{64, 48, 30, 1, {f1, f2}}});
        }
    }
    {
        // Undamaged files whose filler, sound, palette or text chunks hold bytes that look like
        // a frame chunk (an editor's leftover): they are what their code says, in movi or not.
        const Bytes leftover = RiffBuilder().chunk("00dc", f2).bytes();
        for (const char* id : {"JUNK", "01wb", "00pc", "02tx"}) {
            RiffBuilder movi;
            movi.chunk("00dc", f1).chunk(id, leftover).chunk("00dc", f3);
            cases.push_back({std::string("LeftoverFrameIn") + id + "IsNoFrame",
                             fileWith(standardHeaders(), movi), Expected{64, 48, 30, 1, {f1, f3}}});
        }
        RiffBuilder hdrl = standardHeaders();
        hdrl.chunk("JUNK", leftover);
        RiffBuilder body;
        body.list("hdrl", hdrl).chunk("JUNK", leftover).list("movi", moviOf({f1, f3}));
        cases.push_back({"LeftoverFrameInJUNKOutsideMoviIsNoFrame", riffFile(body),
                         Expected{64, 48, 30, 1, {f1, f3}}});
    }
    {
        // In video the format comes before the header, when the stream is not yet known to be
        // video, so 777 is ignored; 999 belongs to sound. What is left is 64 x 48 from avih and
        // 10/1 from the vids header, although the auds header with 8000 comes last.
        RiffBuilder audio, video;
        audio.chunk("strh", streamHeader("auds", 1, 8000)).chunk("strf", bitmapFormat(999, 999));
        video.chunk("strf", bitmapFormat(777, 777)).chunk("strh", streamHeader("vids", 1, 10));
        RiffBuilder hdrl;
        hdrl.chunk("avih", mainHeader(0, 64, 48)).list("strl", video).list("strl", audio);
        cases.push_back({"StreamFormatOnlyAfterVideoHeader", fileWith(hdrl, moviOf({f1})),
                         Expected{64, 48, 10, 1, {f1}}});
        RiffBuilder second;
        second.chunk("strh", streamHeader("vids", 1, 15)).chunk("strf", bitmapFormat(320, 240));
        RiffBuilder twoStreams;
        twoStreams.chunk("avih", mainHeader(0, 64, 48)).list("strl", video).list("strl", second);
        cases.push_back({"LaterVideoStreamWins", fileWith(twoStreams, moviOf({f1})),
                         Expected{320, 240, 15, 1, {f1}}});
    }
    {
        // The height takes bytes 36 to 39 of avih, so a length of 39 cuts off its last byte. The
        // header is then dropped as a whole: its 40000 microseconds would have given 25/1, but the
        // result is the default 24/1.
        Bytes shortHeader = mainHeader(40000, 64, 48);
        shortHeader.resize(39);
        cases.push_back({"ShortMainHeaderIsIgnored",
                         fileWith(headers(shortHeader, std::nullopt, std::nullopt), moviOf({big})),
                         Expected{1920, 1080, 24, 1, {big}}});
    }
    {
        // Start and end of image with nothing between them make no frame. When the headers lack a
        // size as well, the missing size decides the error, so the same four bytes give two
        // different results.
        const Bytes four = {0xFF, 0xD8, 0xFF, 0xD9};
        cases.push_back({"FourByteFrameWithSize", fileWith(standardHeaders(), moviOf({four})),
                         VideoRepairError::noRecoverableFrames});
        cases.push_back(
            {"FourByteFrameWithoutSize",
             fileWith(headers(mainHeader(0, 0, 0), std::nullopt, std::nullopt), moviOf({four})),
             VideoRepairError::invalidDimensions});
        cases.push_back({"NoFrameChunks",
                         fileWith(standardHeaders(), RiffBuilder().chunk("00wb", f1)),
                         VideoRepairError::noRecoverableFrames});
        cases.push_back({"NoSizeAndNoFrames", riffFile(RiffBuilder().chunk("JUNK", f1)),
                         VideoRepairError::invalidDimensions});
        // Frame chunks without any JPEG data point to another codec, which is told apart from a
        // file that has no frames.
        cases.push_back(
            {"FramesThatAreNotJPEG",
             fileWith(standardHeaders(), moviOf({bytesOf("RGBRGBRGB"), bytesOf("BGRBGR")})),
             VideoRepairError::unsupportedVideo});
        // A width of 0 makes the header's size unusable even though the height is 48. Only the
        // first frame is asked for a size instead, so the 1920 x 1080 of big does not help.
        cases.push_back({"NoSizeAndFirstFrameNotJPEG",
                         fileWith(headers(mainHeader(0, 0, 48), std::nullopt, std::nullopt),
                                  moviOf({bytesOf("not a jpeg at all"), big})),
                         VideoRepairError::invalidDimensions});
    }
    return cases;
}

class AVIParserTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(AVIParserTest, TableOfFiles) {
    for (const Case& c : parserCases()) {
        SCOPED_TRACE(c.name);
        const auto path = dir / (c.name + ".avi");
        writeFile(path, c.file);
        if (const auto* error = std::get_if<VideoRepairError>(&c.expected)) {
            try {
                AVIParser().parse(path);
                // ADD_FAILURE records the failure without throwing, so the loop goes on with the
                // next row.
                ADD_FAILURE() << "parsed without an error";
            } catch (const VideoRepairException& e) {
                EXPECT_EQ(e.error(), *error) << e.what();
            }
            continue;
        }
        const auto& want = std::get<Expected>(c.expected);
        AVIVideoInfo info;
        ASSERT_NO_THROW(info = AVIParser().parse(path));
        EXPECT_EQ(info.width, want.width);
        EXPECT_EQ(info.height, want.height);
        EXPECT_EQ(info.rate, want.rate);
        EXPECT_EQ(info.scale, want.scale);
        std::vector<AVIFrame> frames;
        // An AVIFrame points at the JPEG itself, behind its 8-byte chunk header, so the expected
        // offset is where the frame's own bytes are found in the file.
        for (const Bytes& f : want.frames)
            frames.push_back({offsetOf(c.file, f), static_cast<std::uint32_t>(f.size())});
        EXPECT_EQ(info.frames, frames);
    }
}

// When the headers are damaged, what survives of them still gives the size and rate; with no
// rate anywhere, 24 fps are used and said.
TEST_F(AVIParserTest, FrameRateFromSurvivingHeadersOrAssumed) {
    const Bytes f1 = frame(300, 1), f2 = frame(301, 2);
    const auto withStart = [](Bytes file, std::size_t count, std::uint8_t value) {
        std::fill(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(count), value);
        return file;
    };
    // Each source would give another answer: 15 from strh, 25 from avih, 24 by default, and 320 x
    // 240 in the headers against 64 x 48 in the frames. The result therefore tells where it came
    // from.
    const Bytes sized = fileWith(
        headers(mainHeader(40000, 320, 240), streamHeader("vids", 1, 15), bitmapFormat(320, 240)),
        moviOf({f1, f2}));
    // Zeroing up to here wipes the RIFF header and the hdrl list header, 12 bytes each. The last
    // row of the table zeroes up to 8 bytes before f1, which spares the chunk header of the first
    // frame, so both frames are still found.
    const std::size_t avih = offsetOf(sized, bytesOf("avih"));
    const struct {
        std::string name;
        Bytes file;
        std::uint32_t width, height, rate, scale;
        bool assumed;
    } cases[] = {
        {"FromTheStreamHeader", sized, 320, 240, 15, 1, false},
        {"FromTheMainHeader",
         fileWith(headers(mainHeader(40000, 64, 48), std::nullopt, std::nullopt), moviOf({f1, f2})),
         64, 48, 25, 1, false},
        {"NoneGiven",
         fileWith(headers(mainHeader(0, 64, 48), std::nullopt, std::nullopt), moviOf({f1, f2})), 64,
         48, 24, 1, true},
        // The lists around the headers are gone, the headers themselves are not.
        {"ListsZeroed", withStart(sized, avih, 0), 320, 240, 15, 1, false},
        // The headers are gone too: the size comes from the first frame.
        {"HeadersZeroed", withStart(sized, offsetOf(sized, f1) - 8, 0), 64, 48, 24, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "clip.avi", c.file);
        const AVIVideoInfo info = AVIParser().parse(dir / "clip.avi");
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.rate, c.rate);
        EXPECT_EQ(info.scale, c.scale);
        EXPECT_EQ(info.frameRateAssumed, c.assumed);
        EXPECT_EQ(info.frames.size(), 2u);
    }
}

// A file that does not start like an AVI is looked at for a whole frame chunk in its first
// 16 MiB only.
TEST_F(AVIParserTest, DamagedStartNeedsAWholeFrameInTheFirst16MiB) {
    const Bytes chunk = moviOf({frame(300, 1)}).bytes();
    // The spaces make the frame chunk end exactly at 16 MiB, the last place where it still counts.
    Bytes file((16u << 20) - chunk.size(), ' ');
    appendBytes(file, chunk);
    writeFile(dir / "last.avi", file);
    EXPECT_EQ(AVIParser().parse(dir / "last.avi").frames.size(), 1u);

    // One more byte in front moves the end of the chunk past the limit, and the same frame no
    // longer saves the file.
    file.insert(file.begin(), ' ');
    writeFile(dir / "past.avi", file);
    try {
        AVIParser().parse(dir / "past.avi");
        ADD_FAILURE() << "parsed without an error";
    } catch (const VideoRepairException& e) {
        EXPECT_EQ(e.error(), VideoRepairError::notAVI);
    }
}

TEST_F(AVIParserTest, MissingFileOrFolderCannotBeOpened) {
    // On POSIX systems a folder can be opened for reading and fails only when it is read, yet it
    // must give the same error and message as a missing file.
    for (const auto& path : {dir / "missing.avi", dir.path()}) {
        SCOPED_TRACE(path.string());
        try {
            AVIParser().parse(path);
            ADD_FAILURE() << "parsed without an error";
        } catch (const VideoRepairException& e) {
            EXPECT_EQ(e.error(), VideoRepairError::cannotOpenInput);
            EXPECT_STREQ(e.what(), "The AVI file could not be opened.");
        }
    }
}

TEST_F(AVIParserTest, FileIsNeverChanged) {
    const Bytes file = makeAVI({.frames = {frame(99, 1), frame(100, 2)}});
    writeFile(dir / "clip.avi", file);
    AVIParser().parse(dir / "clip.avi");
    EXPECT_EQ(readFile(dir / "clip.avi"), file);
}

TEST_F(AVIParserTest, CancellationIsAskedBetweenChunksAndWhileScanning) {
    // 2,000 frame chunks; and two frames with 4 MiB that are no chunks between them.
    writeFile(dir / "many.avi", makeAVI({.frames = std::vector<Bytes>(2000, frame(30, 1))}));
    RiffBuilder damaged;
    damaged.chunk("00dc", frame(40, 1)).raw(Bytes(4 << 20, 0xEE)).chunk("00dc", frame(40, 2));
    writeFile(dir / "damaged.avi", fileWith(standardHeaders(), damaged));

    // One question per chunk gives 2,000 for the first file. In the second, 4 MiB scanned in
    // blocks of 64 KiB make 64.
    for (const auto& [name, atLeast] :
         {std::pair{"many.avi", 2000}, std::pair{"damaged.avi", 64}}) {
        SCOPED_TRACE(name);
        int asked = 0;
        // asked counts up from 0, so the answer is no each time and the parse runs to its end.
        const AVIVideoInfo info = AVIParser().parse(dir / name, [&] { return ++asked < 0; });
        EXPECT_GE(asked, atLeast);
        EXPECT_GE(info.frames.size(), 2u);

        int answered = 0;
        try {
            // The 30th question is answered with yes. The count must still be 30 afterwards,
            // because the parser has to stop there and not ask again.
            AVIParser().parse(dir / name, [&] { return ++answered == 30; });
            ADD_FAILURE() << "parsed without an error";
        } catch (const VideoRepairException& e) {
            EXPECT_EQ(e.error(), VideoRepairError::cancelled);
        }
        EXPECT_EQ(answered, 30);
    }
}

// Dimensions from the JPEG itself, when the headers have none.
struct JPEGCase {
    std::string name;
    Bytes jpeg;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> size; // width, height
};

// Puts the start marker FF D8 in front of the given segments. The 16 zeros and FF D9 behind them
// make the data end like a whole image, so a missing size is due to the segments.
Bytes jpegWith(const Bytes& afterSOI) {
    Bytes jpeg = afterSOI;
    jpeg.insert(jpeg.begin(), 2, 0xFF);
    jpeg[1] = 0xD8;
    jpeg.resize(jpeg.size() + 16, 0x00);
    appendBytes(jpeg, Bytes{0xFF, 0xD9});
    return jpeg;
}

TEST_F(AVIParserTest, DimensionsFromStartOfFrameMarker) {
    // A frame header holds its length, a precision byte, then height and width, high byte first:
    // 02 D0 05 00 means 720 high and 1280 wide. Before reaching it, the search skips a table, a
    // fill byte FF and the marker D0, which has no length. C4 lies among the frame markers but is
    // a Huffman table. A length of 1 cannot cover its own two bytes, so the search gives up
    // although a frame header follows; 40 00 leads past the data.
    const std::vector<JPEGCase> cases = {
        {"Baseline", tinyJPEG(40, 1920, 1080), std::pair{1920u, 1080u}},
        {"ProgressiveAfterTablesAndFill",
         jpegWith({0xFF, 0xC4, 0x00, 0x04, 0xAA, 0xBB, 0xFF, 0xFF, 0xD0, 0xFF, 0xC2,
                   0x00, 0x0B, 0x08, 0x02, 0xD0, 0x05, 0x00, 0x01, 0x01, 0x11, 0x00}),
         std::pair{1280u, 720u}},
        {"HuffmanTableIsNotAFrameHeader",
         jpegWith({0xFF, 0xC4, 0x00, 0x07, 0x08, 0x00, 0x10, 0x00, 0x20}), std::nullopt},
        {"LengthBelowTwo",
         jpegWith({0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x20}),
         std::nullopt},
        {"SegmentRunsPastData", jpegWith({0xFF, 0xE0, 0x40, 0x00}), std::nullopt},
        {"ZeroHeight",
         jpegWith({0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x00, 0x00, 0x20, 0x01, 0x01, 0x11, 0x00}),
         std::nullopt},
    };
    for (const JPEGCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / (c.name + ".avi");
        writeFile(path, fileWith(headers(mainHeader(0, 0, 0), std::nullopt, std::nullopt),
                                 moviOf({c.jpeg})));
        if (c.size) {
            const AVIVideoInfo info = AVIParser().parse(path);
            EXPECT_EQ(info.width, c.size->first);
            EXPECT_EQ(info.height, c.size->second);
        } else {
            try {
                AVIParser().parse(path);
                ADD_FAILURE() << "parsed without an error";
            } catch (const VideoRepairException& e) {
                EXPECT_EQ(e.error(), VideoRepairError::invalidDimensions);
            }
        }
    }
}

TEST_F(AVIParserTest, DimensionSearchStopsAfterOneMebibyte) {
    Bytes late = {0xFF, 0xD8};
    late.resize(1 << 20, 0x00); // no marker in the first MiB
    // The frame header, 16 high and 32 wide, starts with the first byte after the searched MiB. It
    // would give a usable size if the search went on.
    appendBytes(late, Bytes{0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x20, 0x01, 0x01, 0x11,
                            0x00, 0xFF, 0xD9});
    writeFile(dir / "late.avi",
              fileWith(headers(mainHeader(0, 0, 0), std::nullopt, std::nullopt), moviOf({late})));
    try {
        AVIParser().parse(dir / "late.avi");
        ADD_FAILURE() << "parsed without an error";
    } catch (const VideoRepairException& e) {
        EXPECT_EQ(e.error(), VideoRepairError::invalidDimensions);
    }
}

} // namespace
} // namespace reelmend::test
