// SPDX-FileCopyrightText: The qen authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/paths.h"
#include "host/settings.h"
#include "module/host_services/comport.h"
#include "module/host_services/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aMissingFileIsWrittenWithExplanationsForItsOwnerAlone();
    void aFolderThatCannotBeWrittenDoesNotKeepTheProgramFromStarting();
    void withoutADatabaseThereIsTheDemonstration();
    void everyEngineIsRead_data();
    void everyEngineIsRead();
    void aPasswordMayHoldAnyCharacter();
    void aWrongValueIsToldWithFileAndKey_data();
    void aWrongValueIsToldWithFileAndKey();
    void aKeyOutsideOfItsGroupIsTold_data();
    void aKeyOutsideOfItsGroupIsTold();
    void aLineThatIsNoneIsToldWithItsNumber();
    void whatTheProgramWritesKeepsTheExplanationsAndTheValues();
    void theScaleReadsBackWhatItStored();
    void anAddressNamesFileOrServer();
    void aWrongAddressIsRefused();
    void theUsersOwnFoldersAreUsed();

private:
    void write(const QByteArray &text);
    QByteArray read() const;
    QString refusal() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_file;
};

void TstSettings::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_file = m_folder->filePath(u"config/qen.ini"_s);
    QDir().mkpath(m_folder->filePath(u"config"_s));
}

void TstSettings::write(const QByteArray &text)
{
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray TstSettings::read() const
{
    QFile file(m_file);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TstSettings::refusal() const
{
    try {
        const Settings settings(m_file);
        if (settings.namesDatabase())
            settings.connection();
    } catch (const EQen &error) {
        return error.sentence();
    }
    return {};
}

void TstSettings::aMissingFileIsWrittenWithExplanationsForItsOwnerAlone()
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther;
    Settings settings(m_file);
    QVERIFY(read().contains("# motor=firebird"));
    QCOMPARE(QFile::permissions(m_file) & others, QFile::Permissions());
    QVERIFY(settings.fileName() == m_file);
    settings.store().setValue(u"Banco/senha"_s, u"segredo"_s);
    settings.store().sync();
    QVERIFY(read().contains("senha=segredo"));
    QCOMPARE(QFile::permissions(m_file) & others, QFile::Permissions());
}

void TstSettings::aFolderThatCannotBeWrittenDoesNotKeepTheProgramFromStarting()
{
    const Settings settings(u"/proc/no-such-folder/qen.ini"_s);
    QVERIFY(!settings.namesDatabase());
}

void TstSettings::withoutADatabaseThereIsTheDemonstration()
{
    QVERIFY(!Settings(m_file).namesDatabase());
    write("[Banco]\nmotor=firebird\n");
    QVERIFY(!Settings(m_file).namesDatabase());
    write("[Banco]\nbanco=/dados/malha.fdb\n");
    QVERIFY(Settings(m_file).namesDatabase());
}

void TstSettings::everyEngineIsRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("summary");

    QTest::newRow("local file") << QByteArray("[Banco]\nbanco = /dados/malha.fdb") << int(Engine::FirebirdEmbedded)
                                << u":0/dados/malha.fdb SYSDBA/"_s;
    QTest::newRow("Firebird server") << QByteArray(
        "[Banco]\nmotor=firebird-servidor\nservidor=mill\nporta=3051\nbanco=qen\nusuario=u\nsenha=p")
                                     << int(Engine::FirebirdServer) << u"mill:3051qen u/p"_s;
    QTest::newRow("PostgreSQL") << QByteArray("[Banco]\nmotor=postgresql\nservidor=/run/postgresql\nbanco=qen\n")
                                << int(Engine::PostgreSQL) << u"/run/postgresql:0qen /"_s;
}

void TstSettings::everyEngineIsRead()
{
    QFETCH(const QByteArray, text);
    write(text);
    const ConnectionSettings connection = Settings(m_file).connection();
    QTEST(int(connection.engine), "engine");
    const QString summary = u"%1:%2%3 %4/%5"_s.arg(
        connection.host, QString::number(connection.port), connection.database, connection.user, connection.password);
    QTEST(summary, "summary");
}

void TstSettings::aPasswordMayHoldAnyCharacter()
{
    write("[Banco]\nmotor=postgresql\nbanco=qen\nsenha=a;b,c=\"d\" \\n %20 é#\n");
    QCOMPARE(Settings(m_file).connection().password, u"a;b,c=\"d\" \\n %20 é#"_s);
}

void TstSettings::aWrongValueIsToldWithFileAndKey_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");

    QTest::newRow("unknown engine") << QByteArray("motor=oracle\nbanco=x") << u"motor"_s;
    QTest::newRow("unknown engine without a database") << QByteArray("motor=oracle") << u"motor"_s;
    QTest::newRow("port that is no number") << QByteArray("motor=postgresql\nbanco=x\nporta=abc") << u"porta"_s;
    QTest::newRow("port 0") << QByteArray("motor=postgresql\nbanco=x\nporta=0") << u"porta"_s;
    QTest::newRow("port beyond the last") << QByteArray("motor=postgresql\nbanco=x\nporta=65536") << u"porta"_s;
    QTest::newRow("server engine without a database") << QByteArray("motor=postgresql") << u"banco"_s;
    QTest::newRow("relative file") << QByteArray("banco=malha.fdb") << u"banco"_s;
    QTest::newRow("server with a local file") << QByteArray("banco=/x.fdb\nservidor=mill") << u"servidor"_s;
    QTest::newRow("server alone") << QByteArray("servidor=mill") << u"banco"_s;
    QTest::newRow("Firebird server without a host")
        << QByteArray("motor=firebird-servidor\nbanco=x\nusuario=u") << u"servidor"_s;
    QTest::newRow("Firebird server without a user")
        << QByteArray("motor=firebird-servidor\nbanco=x\nservidor=mill") << u"usuario"_s;
    QTest::newRow("misspelt key") << QByteArray("banko=/x.fdb") << u"banko"_s;
}

void TstSettings::aWrongValueIsToldWithFileAndKey()
{
    QFETCH(const QByteArray, text);
    QFETCH(const QString, key);
    write("[Banco]\n" + text + '\n');
    const QString sentence = refusal();
    QVERIFY2(sentence.contains(m_file), qPrintable(sentence));
    QVERIFY2(sentence.contains(u"\"%1\" do grupo [Banco]"_s.arg(key)), qPrintable(sentence));
}

void TstSettings::aKeyOutsideOfItsGroupIsTold_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no group") << QByteArray("motor=postgresql\n[Pastas]\nimagens=/x\n")
                              << u"ela não está em grupo algum."_s;
    QTest::newRow("misspelt group") << QByteArray("[Bancos]\nmotor=postgresql\n") << u"ela está no grupo [Bancos]."_s;
    QTest::newRow("group in small letters")
        << QByteArray("[banco]\nmotor=postgresql\n") << u"o grupo se escreve [Banco]."_s;
    QTest::newRow("another group's own key") << QByteArray("[Entrada]\nusuario=ana\n") << QString();
}

void TstSettings::aKeyOutsideOfItsGroupIsTold()
{
    QFETCH(const QByteArray, text);
    QFETCH(const QString, reason);
    write(text);
    QCOMPARE(refusal(),
        reason.isEmpty()
            ? reason
            : u"No arquivo de configuração \"%1\", a chave \"motor\" do grupo [Banco] está errada: %2"_s.arg(
                m_file, reason));
}

void TstSettings::aLineThatIsNoneIsToldWithItsNumber()
{
    write("# malharia\n[Banco]\n\nmotor postgresql\n");
    QCOMPARE(refusal(),
        u"O arquivo de configuração \"%1\" não pode ser lido: a linha 4 não é \"chave=valor\"."_s.arg(m_file));
}

void TstSettings::whatTheProgramWritesKeepsTheExplanationsAndTheValues()
{
    write("solta=1\n[Banco]\nmotor=postgresql\nbanco=qen\nsenha=a b;c\n[Impressoras]\npadrao=Escritório\n");
    {
        Settings settings(m_file);
        settings.store().setValue(u"Entrada/usuario"_s, u"D'Ávila"_s);
    }
    QVERIFY(read().startsWith("# Configuração do qen"));
    QVERIFY(read().contains("# motor=firebird"));
    Settings again(m_file);
    QCOMPARE(again.connection().password, u"a b;c"_s);
    QCOMPARE(again.store().value(u"Impressoras/padrao"_s).toString(), u"Escritório"_s);
    QCOMPARE(again.store().value(u"Entrada/usuario"_s).toString(), u"D'Ávila"_s);
    QCOMPARE(again.store().value(u"solta"_s).toString(), u"1"_s);
}

void TstSettings::theScaleReadsBackWhatItStored()
{
    TCustomComPort port;
    ComPortSettings scale;
    scale.port = u"/dev/ttyUSB3"_s;
    scale.baudRate = 4800;
    scale.parity = QSerialPort::EvenParity;
    scale.request = QByteArray("\x05\r", 2);
    port.SetSettings(scale);
    {
        Settings settings(m_file);
        port.StoreSettings(settings.store(), scaleSettingsKey);
    }
    TCustomComPort other;
    Settings settings(m_file);
    other.LoadSettings(settings.store(), scaleSettingsKey);
    QVERIFY(other.Settings() == scale);
}

void TstSettings::anAddressNamesFileOrServer()
{
    const ConnectionSettings file = Settings::fromAddress(u"dados/malha.fdb"_s);
    QCOMPARE(file.engine, Engine::FirebirdEmbedded);
    QCOMPARE(file.database, QDir::currentPath() + u"/dados/malha.fdb"_s);

    const ConnectionSettings server = Settings::fromAddress(u"firebird://u:p%40ss@mill:3051//srv/qen.fdb"_s);
    QCOMPARE(server.engine, Engine::FirebirdServer);
    QCOMPARE(server.host, u"mill"_s);
    QCOMPARE(server.port, 3051);
    QCOMPARE(server.database, u"/srv/qen.fdb"_s);
    QCOMPARE(server.user, u"u"_s);
    QCOMPARE(server.password, u"p@ss"_s);

    const ConnectionSettings socket = Settings::fromAddress(u"postgresql:///qen?host=/run/postgresql"_s);
    QCOMPARE(socket.engine, Engine::PostgreSQL);
    QCOMPARE(socket.host, u"/run/postgresql"_s);
    QCOMPARE(socket.port, 0);
    QCOMPARE(socket.database, u"qen"_s);

    const ConnectionSettings port = Settings::fromAddress(u"postgresql://ana@/qen?host=/tmp/pg&port=5433"_s);
    QCOMPARE(port.host, u"/tmp/pg"_s);
    QCOMPARE(port.port, 5433);
    QCOMPARE(port.database, u"qen"_s);
    QCOMPARE(port.user, u"ana"_s);
}

void TstSettings::aWrongAddressIsRefused()
{
    for (const QString &address : {u"oracle://mill/qen"_s, u"firebird:///qen"_s, u"postgresql://mill"_s})
        QVERIFY_EXCEPTION_THROWN(Settings::fromAddress(address), EQen);
}

void TstSettings::theUsersOwnFoldersAreUsed()
{
    qputenv("XDG_CONFIG_HOME", "/home/ana/.config");
    qputenv("XDG_DATA_HOME", "/home/ana/.local/share");
    QCoreApplication::setApplicationName(u"qen"_s);
    QCOMPARE(Paths::settingsFile(), u"/home/ana/.config/qen/qen.ini"_s);
    QCOMPARE(Paths::logFile(), u"/home/ana/.local/share/qen/qen.log"_s);
    QCOMPARE(Paths::demonstrationDatabase(), u"/home/ana/.local/share/qen/demonstracao.fdb"_s);
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
