/*
 * Drives ini::IniFile against real files, each test in its own temporary folder, and judges it by
 * the exact bytes on disk as well as by the values read back. Starting bytes go in through
 * writeBytes or through the object's own writes, the calls under test follow, and readBytes picks
 * up the result without passing through IniFile. The failure tests provoke a refused write with a
 * missing folder, a file-size limit, a character outside the code page or a folder held by
 * PastaQueRecusa, then check that the earlier bytes survive. PrintTo stays outside the unnamed
 * namespace because IniFileLeituraTest.cpp declares it and links to this definition.
 */
#include "ini/IniFile.h"

#include "GravacaoQueFalha.h"
#include "IniBytes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

using ini::IniFile;

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using initeste::readBytes;
using initeste::writeBytes;

// Runs the reads and both removals on a path where no file exists: each read falls back to its
// default or to an empty result, and nothing may create the file.
TEST(IniFile, MissingFileReadsDefaultsAndIsNotCreated) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("Brevanton2.cfg"));
    IniFile ini(path);

    EXPECT_EQ(ini.FileName(), path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("PARAMETROS"), QStringLiteral("DRIVE"), QStringLiteral("C:\\")),
              QStringLiteral("C:\\"));
    // The profile functions drop trailing blanks of a default.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral(" x  ")), QStringLiteral(" x"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("SERVIDOR"), QStringLiteral("IXHOST"), 7), 7);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("B"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("B"), false));
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("B"), 2.5), 2.5);
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("A")).isEmpty());
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    // The list starts with an entry so that the check can tell clearing from appending:
    // ReadSectionValues must empty what the caller passes in, even when the section does not
    // exist.
    QStringList values{QStringLiteral("stale")};
    ini.ReadSectionValues(QStringLiteral("A"), values);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("B")));
    // Removing from a file that is not there must be a quiet no-op. If either call saved its empty
    // result, the existence check below would find a new file.
    ini.EraseSection(QStringLiteral("A"));
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("B"));

    EXPECT_FALSE(QFile::exists(path));
}

// Builds a file from nothing, going back to the first section after the second exists, to fix
// where new lines land and how each type is spelled.
TEST(IniFile, WritesCrlfLinesKeepingSectionAndKeyOrder) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    IniFile ini(path);
    ini.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("DRIVE"), QStringLiteral("X:\\"));
    ini.WriteString(QStringLiteral("SERVIDOR"), QStringLiteral("HOST00"), QStringLiteral("localhost"));
    ini.WriteInteger(QStringLiteral("SERVIDOR"), QStringLiteral("IXHOST"), 0);
    // SERVIDOR is already in the file here, so this key has to be inserted at the end of
    // PARAMETROS, ahead of the [SERVIDOR] header, and not appended to the file.
    ini.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("DirDadosApp"), QStringLiteral("DADOS2"));
    ini.WriteBool(QStringLiteral("PARAMETROS"), QStringLiteral("PERM_ATRIB_TODOS"), true);
    ini.WriteFloat(QStringLiteral("PARAMETROS"), QStringLiteral("ALIQ"), 17.5);

    // Typed values become plain text: true is stored as 1, and 17.5 as 17,5 with a decimal comma.
    // Keys stand in the order they were first written within their section.
    EXPECT_EQ(readBytes(path), QByteArray("[PARAMETROS]\r\n"
                                          "DRIVE=X:\\\r\n"
                                          "DirDadosApp=DADOS2\r\n"
                                          "PERM_ATRIB_TODOS=1\r\n"
                                          "ALIQ=17,5\r\n"
                                          "[SERVIDOR]\r\n"
                                          "HOST00=localhost\r\n"
                                          "IXHOST=0\r\n"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("PARAMETROS"), QStringLiteral("SERVIDOR")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("PARAMETROS")),
              (QStringList{QStringLiteral("DRIVE"), QStringLiteral("DirDadosApp"), QStringLiteral("PERM_ATRIB_TODOS"),
                           QStringLiteral("ALIQ")}));
    // Written atomically: nothing but the settings file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.cfg")});
}

TEST(IniFile, NamesCompareWithoutCaseAndKeepTheirCaseInTheFile) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    IniFile ini(path);
    ini.WriteString(QStringLiteral("Usuario"), QStringLiteral("Codigo"), QStringLiteral("1"));
    // Matches the section and key of the previous write despite the case, so it replaces the value
    // 1 with 2 and adds no line. The spelling of the first write stays: the file ends with
    // [Usuario] and Codigo=2.
    ini.WriteString(QStringLiteral("USUARIO"), QStringLiteral("CODIGO"), QStringLiteral("2"));
    ini.WriteString(QStringLiteral("usuario"), QStringLiteral("Nome"), QStringLiteral("Ana"));

    EXPECT_EQ(ini.ReadString(QStringLiteral("uSuArIo"), QStringLiteral("cOdIgO"), QString()), QStringLiteral("2"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("USUARIO")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("usuario"), QStringLiteral("NOME")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("usuario"), QStringLiteral("SENHA")));
    EXPECT_EQ(readBytes(path), QByteArray("[Usuario]\r\nCodigo=2\r\nNome=Ana\r\n"));
}

// Checks how far a write reaches into a file laid out by hand: one key replaced, one added in a
// middle section, one added in the last section.
TEST(IniFile, RewritesOnlyWhatChangesInAHandWrittenFile) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    // LF line ends, comments, blank lines, blanks around names and an
    // undefined cp1252 byte that must come back unchanged.
    writeBytes(path, "; settings\n"
                     "[ORGAO]\n"
                     "  Nome = SEFAZ \n"
                     "Sigla=BA\n"
                     "; fim\n"
                     "\n"
                     "[DRIVES]\n"
                     "D1=\x81\x8d\n"
                     "solta\n");
    IniFile ini(path);
    ini.WriteString(QStringLiteral("orgao"), QStringLiteral("SIGLA"), QStringLiteral("SE"));
    // UF is new, so it goes after the last non-blank line of ORGAO, here the comment "; fim", and
    // before the blank line that separates the sections. Placed after the blank line, it would
    // look like part of the next block.
    ini.WriteString(QStringLiteral("ORGAO"), QStringLiteral("UF"), QStringLiteral("29"));
    ini.WriteString(QStringLiteral("DRIVES"), QStringLiteral("D2"), QStringLiteral("E:\\"));

    // Line ends are the one thing that changes on untouched lines: LF becomes CRLF throughout. The
    // blanks around Nome, the comments, the bytes 81 and 8D and the line without an equals sign
    // come back as they were, while Sigla keeps its spelling although the write said SIGLA.
    EXPECT_EQ(readBytes(path), QByteArray("; settings\r\n"
                                          "[ORGAO]\r\n"
                                          "  Nome = SEFAZ \r\n"
                                          "Sigla=SE\r\n"
                                          "; fim\r\n"
                                          "UF=29\r\n"
                                          "\r\n"
                                          "[DRIVES]\r\n"
                                          "D1=\x81\x8d\r\n"
                                          "solta\r\n"
                                          "D2=E:\\\r\n"));
    // The blanks kept in the file do not reach the caller: the name is matched as "Nome" and the
    // value comes back as "SEFAZ".
    EXPECT_EQ(ini.ReadString(QStringLiteral("ORGAO"), QStringLiteral("nome"), QString()), QStringLiteral("SEFAZ"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("ORGAO")),
              (QStringList{QStringLiteral("Nome"), QStringLiteral("Sigla"), QStringLiteral("UF")}));
}

TEST(IniFile, StoresPortugueseTextAsCp1252Bytes) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    IniFile ini(path);
    const QString value = QStringLiteral("Inspetoria de Fiscalização — R$ 5 € “ação”");
    ini.WriteString(QStringLiteral("ÓRGÃO"), QStringLiteral("Descrição"), value);

    // One byte per character: the dash is 97, the euro sign 80 and the curly quotes 93 and 94. The
    // letter after 93 is spelled \x61 because a hex escape takes in all hex digits that follow, so
    // a plain "a" there would be read as part of the escape.
    EXPECT_EQ(readBytes(path), QByteArray("[\xd3RG\xc3O]\r\n"
                                          "Descri\xe7\xe3o=Inspetoria de Fiscaliza\xe7\xe3o \x97 R$ 5 \x80 \x93\x61\xe7\xe3o\x94\r\n"));
    // Ignoring case has to cover accented letters too: "órgão" must find the section stored as
    // "ÓRGÃO".
    EXPECT_EQ(ini.ReadString(QStringLiteral("órgão"), QStringLiteral("DESCRIÇÃO"), QString()), value);

    // A file another program wrote in the Windows code page reads the same.
    writeBytes(path, "[EMPRESA]\r\nRAZAO=Com\xe9rcio de A\xe7\xfa\x63\x61r \x80\r\n");
    // The object is the one that wrote the earlier content, so this also needs it to notice that
    // the file was replaced.
    EXPECT_EQ(ini.ReadString(QStringLiteral("EMPRESA"), QStringLiteral("RAZAO"), QString()),
              QStringLiteral("Comércio de Açúcar €"));
}

// Fixes what a reader sees of a value: outer blanks dropped, one matching pair of quotes removed,
// and the first of repeated names used.
TEST(IniFile, ReadsValuesTrimmedAndUnquoted) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    writeBytes(path, "[S]\r\n"
                     "A =  valor com  espa\xe7os  \r\n"
                     "B=\"  entre aspas \"\r\n"
                     "C='x'\r\n"
                     "D=\"sem fim\r\n"
                     "E=\r\n"
                     "F=a=b\r\n"
                     "A=segundo\r\n"
                     "[s]\r\n"
                     "A=outra secao\r\n");
    IniFile ini(path);
    const QString s = QStringLiteral("S");
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("A"), QString()), QStringLiteral("valor com  espaços"));
    // Trimming happens outside the quotes only, so quoting is how a value keeps its leading and
    // trailing blanks.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("B"), QString()), QStringLiteral("  entre aspas "));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("C"), QString()), QStringLiteral("x"));
    // A quote without its partner is ordinary text and stays in the value.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("D"), QString()), QStringLiteral("\"sem fim"));
    // A key that is present but empty gives an empty string, not the default. The default is for a
    // missing key, which is why ValueExists is true for E below.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("E"), QStringLiteral("padrao")), QString());
    // The line is split at its first equals sign, so "F=a=b" is the key F with the value "a=b".
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("F"), QString()), QStringLiteral("a=b"));
    EXPECT_TRUE(ini.ValueExists(s, QStringLiteral("E")));

    // The first of two equal names wins, for sections and for keys.
    EXPECT_EQ(ini.ReadSections(), QStringList{QStringLiteral("S")});
    QStringList values;
    ini.ReadSectionValues(s, values);
    // The values are listed trimmed and unquoted, as ReadString gives them. Neither the repeated
    // "A=segundo" nor the key under the second header [s] appears.
    EXPECT_EQ(values, (QStringList{QStringLiteral("A=valor com  espaços"), QStringLiteral("B=  entre aspas "),
                                   QStringLiteral("C=x"), QStringLiteral("D=\"sem fim"), QStringLiteral("E="),
                                   QStringLiteral("F=a=b")}));
}

TEST(IniFile, TypedReadsFallBackToTheDefault) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    writeBytes(path, "[N]\r\nI=-42\r\nX=abc\r\nZ=0\r\nT=2\r\nF=1,5\r\nP=1.5\r\nV=\r\nS= 12 \r\n");
    IniFile ini(path);
    const QString n = QStringLiteral("N");
    EXPECT_EQ(ini.ReadInteger(n, QStringLiteral("I"), 0), -42);
    EXPECT_EQ(ini.ReadInteger(n, QStringLiteral("X"), 9), 9);
    EXPECT_EQ(ini.ReadInteger(n, QStringLiteral("V"), 9), 9);
    // "1,5" is not cut down to 1: text that is not wholly an integer gives the default.
    EXPECT_EQ(ini.ReadInteger(n, QStringLiteral("F"), 9), 9);
    EXPECT_EQ(ini.ReadInteger(n, QStringLiteral("S"), 9), 12);
    // A boolean follows the integer in the text: 0 is false, and the values 2 and -42 are both
    // true. "abc" holds no integer, so the default comes back, checked with true and with false.
    EXPECT_FALSE(ini.ReadBool(n, QStringLiteral("Z"), true));
    EXPECT_TRUE(ini.ReadBool(n, QStringLiteral("T"), false));
    EXPECT_TRUE(ini.ReadBool(n, QStringLiteral("I"), false));
    EXPECT_TRUE(ini.ReadBool(n, QStringLiteral("X"), true));
    EXPECT_FALSE(ini.ReadBool(n, QStringLiteral("X"), false));
    EXPECT_EQ(ini.ReadFloat(n, QStringLiteral("F"), 0), 1.5);
    // The comma is the decimal mark, so "1,5" reads as 1.5 while "1.5" is not accepted and gives
    // the default 7. This matches what WriteFloat puts in the file.
    EXPECT_EQ(ini.ReadFloat(n, QStringLiteral("P"), 7), 7);
    EXPECT_EQ(ini.ReadFloat(n, QStringLiteral("V"), 7), 7);
}

TEST(IniFile, EraseSectionAndDeleteKeyRemoveTheirLines) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    // EXERCICIO appears twice with different case and holds a comment, a repeated key and a blank
    // line, so that erasing it has to deal with all of these at once.
    writeBytes(path, "[A]\r\nk=1\r\n[EXERCICIO]\r\n; comment\r\nANO=2005\r\nano=dup\r\n\r\n"
                     "[B]\r\nk=2\r\nm=3\r\n[Exercicio]\r\nANO=old\r\n[VAZIA]\r\n");
    IniFile ini(path);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("VAZIA")));  // a header without keys does not count

    // Both sections of that name must go, along with their comment and blank line. If just the
    // first went, the second would come into view and the read of ANO below would return "old"
    // instead of the default.
    ini.EraseSection(QStringLiteral("exercicio"));
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nk=1\r\n[B]\r\nk=2\r\nm=3\r\n[VAZIA]\r\n"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("EXERCICIO")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("EXERCICIO"), QStringLiteral("ANO"), QStringLiteral("-")),
              QStringLiteral("-"));

    ini.DeleteKey(QStringLiteral("b"), QStringLiteral("K"));
    // Deleting a key that is not there changes nothing and raises nothing; the bytes below differ
    // only by the k of section B.
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("nao existe"));
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nk=1\r\n[B]\r\nm=3\r\n[VAZIA]\r\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("1"));

    // Writing into the empty section puts the key under its header.
    ini.WriteString(QStringLiteral("vazia"), QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nk=1\r\n[B]\r\nm=3\r\n[VAZIA]\r\nx=1\r\n"));
}

// Checks that an object does not hold on to what it read or wrote earlier once the file has
// changed underneath it.
TEST(IniFile, SeesChangesMadeByAnotherProgram) {
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.cfg"));
    IniFile ini(path);
    ini.WriteString(QStringLiteral("EMPRESA"), QStringLiteral("CNPJ"), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("EMPRESA"), QStringLiteral("CNPJ"), QString()), QStringLiteral("1"));

    writeBytes(path, "[EMPRESA]\nCNPJ=2\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("EMPRESA"), QStringLiteral("CNPJ"), QString()), QStringLiteral("2"));

    // A second object on the same file writes on top of what is there now.
    IniFile other(path);
    other.WriteString(QStringLiteral("EMPRESA"), QStringLiteral("IE"), QStringLiteral("3"));
    // This object has not written since IE was added by the other one. It must start from the
    // current file, or saving CNPJ=4 would drop the line IE=3.
    ini.WriteString(QStringLiteral("EMPRESA"), QStringLiteral("CNPJ"), QStringLiteral("4"));
    EXPECT_EQ(readBytes(path), QByteArray("[EMPRESA]\r\nCNPJ=4\r\nIE=3\r\n"));
}

TEST(IniFile, WriteToAnUnreachableFolderFails) {
    testsupport::TempFolder dir;
    // Constructing on a path whose folder does not exist is not an error. The failure shows at the
    // write, and a read just gives the default.
    IniFile ini(dir.file(QStringLiteral("nao/existe/a.cfg")));
    EXPECT_THROW(ini.WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")), ini::IniFileError);
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")), QStringLiteral("d"));
}

// A write the disk cannot take whole (the file-size limit stands for a full
// disk) raises, and the settings file keeps its earlier bytes with nothing
// left beside it.
TEST(IniFile, AWriteCutShortRaisesAndLeavesTheEarlierFile) {
    // The original is 25 bytes and the new content would be 82, so a limit of 40 lets the old file
    // fit but stops the new one partway through.
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("Brevanton2.cfg"));
    const QByteArray before = "[PARAMETROS]\r\nDRIVE=C:\\\r\n";
    writeBytes(path, before);
    IniFile ini(path);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit sends SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call fails with an error instead, and IniFile can turn that into an
    // exception.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards without special rights.
    rlimit limited = old;
    limited.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The outcome is kept in a flag so that the limit and the signal handler are put back before
    // any check runs. The limit applies to the whole process, including whatever the test program
    // itself writes to a file.
    bool raised = false;
    try {
        ini.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("DirDadosApp"),
                        QStringLiteral("a folder name long enough to pass the limit"));
    } catch (const ini::IniFileError&) {
        raised = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(raised);
    EXPECT_EQ(readBytes(path), before);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Brevanton2.cfg")});
}

}  // namespace

// A value the code page cannot hold and a folder that refuses: each said,
// naming the file, and the file as it was. (A full disk is the write cut
// short above: a link to /dev/full would be read first, and reads without
// end.)
TEST(IniFile, AWriteRefusedIsSaidAndTheFileStaysAsItWas) {
    const QByteArray before = "[PARAMETROS]\r\nCIDADE=Natal\r\n";
    struct Caso {
        const char* nome;
        QString valor;
        // The full reason expected after the file name, or null when it comes from the refusing
        // folder; in that case just the start of the message is compared.
        const char* motivo;
    };
    // Of the letters in "Łódź", ó exists in Windows-1252 but Ł and ź do not. The message names Ł,
    // the first that does not fit.
    const Caso casos[] = {
        {"a character the code page cannot hold", QString::fromUtf8("Łódź"),
         "[PARAMETROS] CIDADE: o caractere \"Ł\" não cabe na página de código do Windows (Windows-1252) em que o "
         "arquivo é gravado"},
        {"a folder that refuses", QStringLiteral("Recife"), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::TempFolder dir;
        const QString path = dir.file(QStringLiteral("Brevanton2.cfg"));
        writeBytes(path, before);
        IniFile ini(path);
        QString erro;
        try {
            // Declared inside the try block so that the refusal ends with it, whether or not the
            // write throws, before the bytes are read back and before the temporary folder goes
            // away.
            std::unique_ptr<gravacaoquefalha::PastaQueRecusa> recusa;
            if (!c.motivo) recusa = std::make_unique<gravacaoquefalha::PastaQueRecusa>(dir.path());
            ini.WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("CIDADE"), c.valor);
        } catch (const ini::IniFileError& e) {
            erro = QString::fromUtf8(e.what());
        }
        const QString inicio = QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(": ");
        if (c.motivo)
            EXPECT_EQ(erro, inicio + QString::fromUtf8(c.motivo));
        else
            EXPECT_TRUE(erro.startsWith(inicio)) << erro.toStdString();
        EXPECT_EQ(readBytes(path), before);
    }
}

// A setting written with the value the file already holds costs no write: on
// a folder that refuses nothing is raised and the file stays byte for byte,
// its quotes and blanks included. A value that changes is still written
// (and refused there).
TEST(IniFile, AValueAlreadyHeldIsNotWrittenAgain) {
    // HOST00 has blanks around the equals sign and quotes around its value, so its line differs
    // from what a fresh write would produce although the value read is the same.
    const QByteArray before = "[SERVIDOR]\r\nHOST00 = 'localhost'\r\nIXHOST=localhost\r\n[PARAMETROS]\r\nVERSAO_DB=3\r\n";
    testsupport::TempFolder dir;
    const QString path = dir.file(QStringLiteral("Brevanton2.cfg"));
    writeBytes(path, before);
    IniFile ini(path);
    // Declared after dir, so it is destroyed first and the folder is no longer held when dir is
    // cleaned up.
    gravacaoquefalha::PastaQueRecusa recusa(dir.path());
    EXPECT_NO_THROW(ini.WriteString(QStringLiteral("servidor"), QStringLiteral("IXHOST"), QStringLiteral("localhost")));
    // The comparison is with the value as read, without quotes, and not with the text of the line.
    // Comparing lines would see a difference here and try to write.
    EXPECT_NO_THROW(ini.WriteString(QStringLiteral("SERVIDOR"), QStringLiteral("host00"), QStringLiteral("localhost")));
    // The number is compared in its written form, "3", so the typed writers skip needless saves as
    // well.
    EXPECT_NO_THROW(ini.WriteInteger(QStringLiteral("PARAMETROS"), QStringLiteral("VERSAO_DB"), 3));
    EXPECT_EQ(readBytes(path), before);
    EXPECT_THROW(ini.WriteString(QStringLiteral("SERVIDOR"), QStringLiteral("IXHOST"), QStringLiteral("outro")),
                 ini::IniFileError);
    // NOVA does not exist yet, so it must be written even though other keys of the section already
    // hold "localhost". The comparison is per key.
    EXPECT_THROW(ini.WriteString(QStringLiteral("SERVIDOR"), QStringLiteral("NOVA"), QStringLiteral("localhost")),
                 ini::IniFileError);
    EXPECT_EQ(readBytes(path), before);
}
