/*
 * Tests the account token layer: reading claims from JWT payloads, the TokenManager's margin for a
 * usable access token, how it shares one refresh among waiting callers and applies the refresh
 * answer, and the FileTokenStore on disk. Each manager test builds a fresh TokenManager over a
 * MemoryTokenStore whose map the test also holds, so it can check what was stored. ManualRefresh
 * is set as the refresh handler and keeps the continuations, so the test decides when and how each
 * refresh ends. File store tests use a temporary folder, or a small file system that can be filled
 * to make writes fail, and skip when it cannot be mounted.
 */
#include "account/filetokenstore.h"
#include "account/jwt.h"
#include "account/tokenmanager.h"
#include "support/fakeonlineservices.h"
#include "support/memorytokenstore.h"
#include "support/smallfilesystem.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace LumoAccount;

namespace {

// Builds a three-part dotted token whose middle part is the payload in base64url with trailing '='
// dropped; the payload tests expect claims read from such tokens, so that reading does not check
// the outer parts.
QString tokenWithPayload(const QByteArray &payload)
{
    return QStringLiteral("h.") + QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) + QStringLiteral(".s");
}

// Whole seconds since the epoch, the unit in which expiry claims are built and compared.
qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// A refresh handler the test completes by hand.
struct ManualRefresh
{
    // Counts handler calls; a second call proves a refresh was started anew rather than joined.
    int calls = 0;
    QString lastToken;
    // The continuations of the latest call only: each call overwrites them, so the test can end
    // just the latest refresh.
    TokenManager::SuccessContinuation succeed;
    TokenManager::FailureContinuation fail;

    TokenManager::RefreshHandler handler()
    {
        // Captures this, so the ManualRefresh must stay at the same address for as long as the
        // manager may call the handler.
        return [this](const QString &token, TokenManager::SuccessContinuation onSuccess,
                      TokenManager::FailureContinuation onFailure) {
            ++calls;
            lastToken = token;
            succeed = onSuccess;
            fail = onFailure;
        };
    }
};

} // namespace

class TokenTest : public QObject
{
    Q_OBJECT

private:
    // Shared with the MemoryTokenStore, so the test can read what was stored after the manager has
    // taken ownership of the store.
    std::shared_ptr<MemoryTokenStore::Map> values;
    std::unique_ptr<TokenManager> manager;
    ManualRefresh refresh;

    void setUpManager(const QString &access, const QString &refreshToken)
    {
        values = std::make_shared<MemoryTokenStore::Map>();
        manager = std::make_unique<TokenManager>(std::make_unique<MemoryTokenStore>(values));
        // Assigns into the existing member instead of replacing it, so the address the handler
        // captures stays valid; the counters and continuations start empty for each test.
        refresh = ManualRefresh();
        // The handler is set before the tokens, so a refresh started from then on reaches
        // ManualRefresh.
        manager->setRefreshHandler(refresh.handler());
        manager->setTokens(access, refreshToken);
    }

private Q_SLOTS:
    void payloadReading_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<qint64>("expiry");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("role");

        const QJsonObject lumi{{QStringLiteral("group_id"), QStringLiteral("g-7")}, {QStringLiteral("role"), QStringLiteral("owner")}};
        QTest::newRow("well formed") << FakeOnlineServices::makeJwt(QStringLiteral("u-1"), 1700000000, lumi)
                                     << qint64(1700000000) << "u-1" << "g-7" << "owner";
        // 4102444800 exceeds the 32-bit signed maximum of 2147483647, so the expiry must be read
        // and held in 64 bits.
        QTest::newRow("expiry beyond 2038") << FakeOnlineServices::makeJwt(QStringLiteral("u"), 4102444800)
                                            << qint64(4102444800) << "u" << "" << "";
        QTest::newRow("one part") << "abc" << qint64(0) << "" << "" << "";
        QTest::newRow("payload not json") << tokenWithPayload("not json") << qint64(0) << "" << "" << "";
        QTest::newRow("payload is an array") << tokenWithPayload("[1,2]") << qint64(0) << "" << "" << "";
        // A fractional exp reads as 0 while sub is still read: one claim of the wrong form does
        // not void the others.
        QTest::newRow("fractional exp") << tokenWithPayload("{\"exp\":1700000000.5,\"sub\":\"s\"}") << qint64(0) << "s" << "" << "";
        QTest::newRow("text exp and number sub") << tokenWithPayload("{\"exp\":\"1700000000\",\"sub\":5}") << qint64(0) << "" << "" << "";
        // Encoded without the option that drops trailing '=' characters, unlike tokenWithPayload.
        QTest::newRow("padded payload") << QStringLiteral("h.") + QString::fromLatin1(QByteArray("{\"sub\":\"ab\"}").toBase64(QByteArray::Base64UrlEncoding)) + QStringLiteral(".s")
                                        << qint64(0) << "ab" << "" << "";
        // The group and role claims sit under custom, then lumi; a missing key reads as empty
        // text.
        QTest::newRow("empty lumi") << tokenWithPayload("{\"custom\":{\"lumi\":{}}}") << qint64(0) << "" << "" << "";
        QTest::newRow("lumi without role") << tokenWithPayload("{\"custom\":{\"lumi\":{\"group_id\":\"g\"}}}") << qint64(0) << "" << "g" << "";
    }

    void payloadReading()
    {
        QFETCH(QString, token);
        QFETCH(qint64, expiry);
        QFETCH(QString, subject);
        QFETCH(QString, groupId);
        QFETCH(QString, role);
        QCOMPARE(jwtExpiry(token), expiry);
        QCOMPARE(jwtSubject(token), subject);
        const LumiClaims claims = parseClaims(token);
        QCOMPARE(claims.groupId, groupId);
        QCOMPARE(claims.role, role);
    }

    void usabilityMargin_data()
    {
        QTest::addColumn<qint64>("secondsLeft");
        QTest::addColumn<bool>("hasRefreshToken");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<bool>("due");
        // The two rows put the boundary between 29 and 31 seconds left: with 31 the token is
        // returned and no refresh is due, with 29 it is withheld and a refresh is due.
        QTest::newRow("31 s left") << qint64(31) << true << true << false;
        QTest::newRow("29 s left") << qint64(29) << true << false << true;
        // Without a refresh token a refresh is never due, even for an expired access token.
        QTest::newRow("expired, no refresh token") << qint64(-60) << false << false << false;
        QTest::newRow("hour left, no refresh token") << qint64(3600) << false << true << false;
    }

    void usabilityMargin()
    {
        QFETCH(qint64, secondsLeft);
        QFETCH(bool, hasRefreshToken);
        QFETCH(bool, usable);
        QFETCH(bool, due);
        // The expiry is set relative to now, so the rows hold seconds left rather than absolute
        // times.
        const QString token = FakeOnlineServices::makeJwt(QStringLiteral("u"), now() + secondsLeft);
        setUpManager(token, hasRefreshToken ? QStringLiteral("r") : QString());
        QCOMPARE(manager->validAccessToken(), usable ? token : QString());
        QCOMPARE(manager->needsRefresh(), due);
    }

    void waitingCallersShareOneRefresh()
    {
        setUpManager(QString(), QStringLiteral("r1"));
        QList<RefreshResult> results;
        // All four calls arrive before the handler answers, so the handler runs once with r1 and
        // every callback waits on that one refresh.
        for (int i = 0; i < 3; ++i)
            manager->refresh([&results](RefreshResult r) { results.append(r); });
        manager->refresh({}); // an empty callback only joins
        QCOMPARE(refresh.calls, 1);
        QCOMPARE(refresh.lastToken, QStringLiteral("r1"));
        QVERIFY(results.isEmpty());

        refresh.succeed(QStringLiteral("a2"), QStringLiteral("r2"));
        // Three results for four calls: the empty callback joined but is given no result.
        QCOMPARE(results, QList<RefreshResult>(3, RefreshResult::Success));
        QCOMPARE(values->value(QLatin1String(AccessTokenKey)), QStringLiteral("a2"));
        QCOMPARE(values->value(QLatin1String(RefreshTokenKey)), QStringLiteral("r2"));
    }

    void emptyCallbackStillStartsARefresh()
    {
        setUpManager(QString(), QStringLiteral("r1"));
        // A lone empty callback still starts a refresh, so a caller can trigger one without
        // waiting on it.
        manager->refresh({});
        QCOMPARE(refresh.calls, 1);
    }

    void callbackMayStartTheNextRefresh()
    {
        setUpManager(QString(), QStringLiteral("r1"));
        int seen = 0;
        manager->refresh([&](RefreshResult) {
            ++seen;
            manager->refresh({}); // would dead-lock if the mutex were still held
        });
        // fail(false) is the transient answer; by then the callback's own refresh call must have
        // started a second handler call, so the first refresh counts as over when its callbacks
        // run.
        refresh.fail(false);
        QCOMPARE(seen, 1);
        QCOMPARE(refresh.calls, 2);
    }

    void withoutRefreshTokenEveryCallerFailsAtOnce()
    {
        setUpManager(QStringLiteral("a"), QString());
        QList<int> order;
        // Each callback runs at once, in the order of the calls, with AuthFailed, and the handler
        // is never called.
        manager->refresh([&](RefreshResult r) { QCOMPARE(r, RefreshResult::AuthFailed); order.append(1); });
        manager->refresh([&](RefreshResult r) { QCOMPARE(r, RefreshResult::AuthFailed); order.append(2); });
        QCOMPARE(order, QList<int>({1, 2}));
        QCOMPARE(refresh.calls, 0);
    }

    void outcomeOfARefreshAnswer_data()
    {
        QTest::addColumn<int>("answer"); // 0 tokens, 1 rejected, 2 transient
        QTest::addColumn<QString>("newAccess");
        QTest::addColumn<QString>("newRefresh");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("storedAccess");
        QTest::addColumn<QString>("storedRefresh");
        QTest::newRow("both tokens") << 0 << "a2" << "r2" << int(RefreshResult::Success) << "a2" << "r2";
        // An answer without a refresh token keeps the old refresh token, while an answer without
        // an access token counts as transient and changes neither.
        QTest::newRow("no refresh token keeps the old one") << 0 << "a2" << "" << int(RefreshResult::Success) << "a2" << "r1";
        QTest::newRow("no access token is transient") << 0 << "" << "r2" << int(RefreshResult::TransientError) << "a1" << "r1";
        QTest::newRow("rejected keeps tokens") << 1 << "" << "" << int(RefreshResult::AuthFailed) << "a1" << "r1";
        QTest::newRow("transient keeps tokens") << 2 << "" << "" << int(RefreshResult::TransientError) << "a1" << "r1";
    }

    void outcomeOfARefreshAnswer()
    {
        QFETCH(int, answer);
        QFETCH(QString, newAccess);
        QFETCH(QString, newRefresh);
        QFETCH(int, result);
        QFETCH(QString, storedAccess);
        QFETCH(QString, storedRefresh);
        setUpManager(QStringLiteral("a1"), QStringLiteral("r1"));
        int got = -1;
        manager->refresh([&got](RefreshResult r) { got = int(r); });
        // answer 1 passes true to fail, the rejected case, and answer 2 passes false, the
        // transient one.
        if (answer == 0)
            refresh.succeed(newAccess, newRefresh);
        else
            refresh.fail(answer == 1);
        QCOMPARE(got, result);
        // The pair is checked both in the manager and in the store map, so memory and storage must
        // agree.
        QCOMPARE(manager->accessToken(), storedAccess);
        QCOMPARE(manager->refreshToken(), storedRefresh);
        QCOMPARE(values->value(QLatin1String(AccessTokenKey)), storedAccess);
        QCOMPARE(values->value(QLatin1String(RefreshTokenKey)), storedRefresh);
    }

    void refreshEndingAfterSignOutStoresNothing()
    {
        setUpManager(QStringLiteral("a1"), QStringLiteral("r1"));
        int got = -1;
        manager->refresh([&got](RefreshResult r) { got = int(r); });
        // Sign-out while the refresh is still running: its late success is reported as AuthFailed
        // and the store map stays empty.
        manager->clearTokens();
        refresh.succeed(QStringLiteral("a2"), QStringLiteral("r2"));
        QCOMPARE(got, int(RefreshResult::AuthFailed));
        QVERIFY(manager->accessToken().isEmpty());
        QVERIFY(manager->refreshToken().isEmpty());
        QVERIFY(values->isEmpty());
    }

    // A refresh that ends after sign-out and a new sign-in must neither
    // overwrite the new pair nor, refused, send the new user away.
    void refreshEndingAfterANewSignIn_data()
    {
        QTest::addColumn<int>("answer"); // 0 tokens, 1 rejected, 2 transient
        QTest::addColumn<int>("expiresIn"); // of the new access token
        QTest::addColumn<int>("result");
        QTest::newRow("refused, new token usable") << 1 << 3600 << int(RefreshResult::Success);
        QTest::newRow("transient, new token usable") << 2 << 3600 << int(RefreshResult::Success);
        QTest::newRow("new tokens, new token usable") << 0 << 3600 << int(RefreshResult::Success);
        // A stale refusal never yields AuthFailed: the result depends on the new access token,
        // Success with an hour left, TransientError with 10 seconds, which lies inside the margin.
        QTest::newRow("refused, new token expiring") << 1 << 10 << int(RefreshResult::TransientError);
    }

    void refreshEndingAfterANewSignIn()
    {
        QFETCH(int, answer);
        QFETCH(int, expiresIn);
        QFETCH(int, result);
        setUpManager(QStringLiteral("a1"), QStringLiteral("r1"));
        QList<int> got;
        manager->refresh([&got](RefreshResult r) { got.append(int(r)); });
        manager->clearTokens();
        const QString access = FakeOnlineServices::makeJwt(QStringLiteral("u"), now() + expiresIn);
        manager->setTokens(access, QStringLiteral("r-new"));
        // Both callbacks, from the old session and the new one, must receive the same result,
        // whatever the old handler call answers.
        manager->refresh([&got](RefreshResult r) { got.append(int(r)); });
        if (answer == 0)
            refresh.succeed(QStringLiteral("a2"), QStringLiteral("r2"));
        else
            refresh.fail(answer == 1);
        QCOMPARE(got, QList<int>(2, result));
        // The pair stored at the new sign-in must survive every answer to the refresh started
        // before it.
        QCOMPARE(manager->accessToken(), access);
        QCOMPARE(values->value(QLatin1String(RefreshTokenKey)), QStringLiteral("r-new"));
    }

    void fileStoreKeepsSecretsPrivate()
    {
        QTemporaryDir base;
        FileTokenStore store(QStringLiteral("test.app"), base.path());
        // Holds characters outside Latin-1, one of them outside the Basic Multilingual Plane, so
        // the store must round-trip full Unicode.
        const QString secret = QStringLiteral("tök€n-\U0001F511");
        QVERIFY(store.write(QLatin1String(AccessTokenKey), secret));
        QVERIFY(store.write(QLatin1String(RefreshTokenKey), QStringLiteral("r")));
        // The store folder is the base path, then Lumora, then the application name.
        QCOMPARE(store.directory(), base.path() + QStringLiteral("/Lumora/test.app"));

        const QFileInfo folder(store.directory());
        // Qt keeps the owner flags in 0x7000, outside this mask, so the folder must be 0700
        // counted by user flags alone.
        QCOMPARE(folder.permissions() & 0x0777 /* user, group, other bits */,
                 QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        const QFileInfo file(store.directory() + QLatin1Char('/') + QLatin1String(AccessTokenKey));
        // The token file itself must be 0600: readable and writable by the user only.
        QCOMPARE(file.permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);

        FileTokenStore reopened(QStringLiteral("test.app"), base.path());
        QCOMPARE(reopened.read(QLatin1String(AccessTokenKey)), std::optional<QString>(secret));
        // clear removes both keys; removing a key that is already gone then reports false.
        reopened.clear();
        QCOMPARE(reopened.read(QLatin1String(AccessTokenKey)), std::nullopt);
        QCOMPARE(reopened.read(QLatin1String(RefreshTokenKey)), std::nullopt);
        QVERIFY(!reopened.remove(QLatin1String(AccessTokenKey)));
    }

    // A token that cannot be written on a full disk is reported, and the
    // stored one stays whole instead of giving way to an empty file.
    void fileStoreOnAFullDiskKeepsTheStoredToken()
    {
        // A 64 KiB file system, small enough to fill within the test.
        SmallFileSystem disk(64 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        FileTokenStore store(QStringLiteral("test.app"), disk.path());
        QVERIFY(store.write(QLatin1String(RefreshTokenKey), QStringLiteral("r-old")));
        QVERIFY(disk.fill());

        // The refused write reports the operating system's reason as text through writeFailure.
        QVERIFY(!store.write(QLatin1String(RefreshTokenKey), QStringLiteral("r-new")));
        QCOMPARE(store.writeFailure(), QStringLiteral("No space left on device"));
        // The old value is still read back, so a write must not truncate the stored file before
        // the new data is in place.
        QCOMPARE(store.read(QLatin1String(RefreshTokenKey)), std::optional<QString>(QStringLiteral("r-old")));
    }

    // A pair that cannot be stored, at sign-in or after a refresh, is told
    // with the reason: the next start would come up with the pair stored
    // before.
    void tokensThatCannotBeStoredAreTold_data()
    {
        QTest::addColumn<bool>("byRefresh");
        QTest::newRow("signed in") << false;
        QTest::newRow("refreshed") << true;
    }

    void tokensThatCannotBeStoredAreTold()
    {
        QFETCH(bool, byRefresh);
        SmallFileSystem disk(64 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        TokenManager tokens(std::make_unique<FileTokenStore>(QStringLiteral("test.app"), disk.path()));
        ManualRefresh refresher;
        tokens.setRefreshHandler(refresher.handler());
        // tokensNotSaved carries the reason text as its first argument.
        QSignalSpy notSaved(&tokens, &TokenManager::tokensNotSaved);
        tokens.setTokens(QStringLiteral("a-old"), QStringLiteral("r-old"));
        QCOMPARE(notSaved.size(), 0);
        QVERIFY(disk.fill());

        if (byRefresh) {
            // The refresh path stores the pair from the answer, so it meets the full disk just as
            // a sign-in does.
            tokens.refresh({});
            refresher.succeed(QStringLiteral("a-new"), QStringLiteral("r-new"));
        } else {
            tokens.setTokens(QStringLiteral("a-new"), QStringLiteral("r-new"));
        }
        QCOMPARE(notSaved.size(), 1);
        QCOMPARE(notSaved.at(0).at(0).toString(), QStringLiteral("No space left on device"));
        // The manager keeps the new pair in memory while the disk still holds the old one, which
        // is why the failure is signalled.
        QCOMPARE(tokens.refreshToken(), QStringLiteral("r-new"));
        FileTokenStore stored(QStringLiteral("test.app"), disk.path());
        QCOMPARE(stored.read(QLatin1String(RefreshTokenKey)), std::optional<QString>(QStringLiteral("r-old")));
    }

    void fileStoreTightensAnOpenFolder()
    {
        QTemporaryDir base;
        const QString folder = base.path() + QStringLiteral("/Lumora/test.app");
        QVERIFY(QDir().mkpath(folder));
        // The folder is created beforehand with group and other access, so the store must tighten
        // a folder it did not create.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther);
        FileTokenStore store(QStringLiteral("test.app"), base.path());
        QVERIFY(store.write(QLatin1String(RefreshTokenKey), QStringLiteral("r")));
        QCOMPARE(QFileInfo(folder).permissions() & 0x0777,
                 QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    }

    void fileStoreLivesInTheConfigLocation()
    {
        // The test main points the config location at a temporary folder.
        FileTokenStore store(QStringLiteral("test.app"));
        QCOMPARE(store.directory(),
                 QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
                     + QStringLiteral("/Lumora/test.app"));
        QVERIFY(store.directory().startsWith(TestRegistry::rootPath()));
        // An application name of ".." makes the write fail.
        QVERIFY(!FileTokenStore(QStringLiteral("..")).write(QLatin1String(AccessTokenKey), QStringLiteral("x")));
    }
};

TALLYRA_TEST(TokenTest)
#include "tst_tokens.moc"
