// The municipality list read from the installation's file and handed out
// as statements.

#include "ListaMunicipiosSintetica.h"
#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "seed/Preenchetabaamunic.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using Preenchetabaamunic::PreencheTabAaMunicTexto;

// Shared by the expected statements, so a case spells out only its values. Rows 1 and 5576 of the
// first test are written in full and so check this text too.
const QString kInicio =
    QStringLiteral("insert into AA_010CAD_MUNIC ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) VALUES ( ");

// Takes raw bytes, unlike listasintetica::Grava, so a test can write malformed rows and odd line
// ends. f closes as it goes out of scope, which hands the content over before the reader opens the
// file. A failed ASSERT_TRUE leaves only this helper, not the calling test.
void Grava(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

TEST(MunicipalityList, StatementsFollowTheLinesAlreadyInTheListInTheFilesOrder) {
    testsupport::TempFolder pasta;
    const QString arquivo = pasta.file(QStringLiteral("AA_010CAD_MUNIC.txt"));
    ASSERT_TRUE(listasintetica::Grava(arquivo));
    QStringList lista{QStringLiteral("primeira"), QStringLiteral("segunda")};
    PreencheTabAaMunicTexto(lista, arquivo);

    // Asserted, not just expected, because the at() calls below reach up to index 5577, where
    // statement(5576) stands.
    ASSERT_EQ(lista.size(), 2 + 5576);
    EXPECT_EQ(lista.at(0), QStringLiteral("primeira"));
    EXPECT_EQ(lista.at(1), QStringLiteral("segunda"));
    // Statement k stands at index 2 + k - 1.
    auto statement = [&](int k) { return lista.at(1 + k); };
    EXPECT_EQ(statement(1), QStringLiteral("insert into AA_010CAD_MUNIC ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) "
                                           "VALUES ( 1,'ABADIA DE GOIAS',NULL,50,'GO' )"));
    EXPECT_EQ(statement(5576), QStringLiteral("insert into AA_010CAD_MUNIC ( CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF ) "
                                              "VALUES ( 5576,'ZORTEA',NULL,19853,'SC' )"));
    // The codes stand as the file gives them, also out of position.
    EXPECT_EQ(statement(47), kInicio + QStringLiteral("48,'AGUA BOA',NULL,1040,'MG' )"));
    EXPECT_EQ(statement(48), kInicio + QStringLiteral("47,'AGUA BOA',NULL,3180,'MT' )"));
    // Accented letters are read from the Windows code page.
    EXPECT_EQ(statement(listasintetica::LinhaTamandare),
              kInicio + QStringLiteral("200,'ALMIRANTE TAMANDARÉ DO SUL',NULL,15016,'RS' )"));
    // The name keeps the mixed case it has in the file; the reader does not turn it to upper case.
    EXPECT_EQ(statement(listasintetica::LinhaCurvelandia), kInicio + QStringLiteral("1500,'Curvelândia',NULL,343,'MT' )"));
    EXPECT_EQ(statement(listasintetica::LinhaSaoPedro),
              kInicio + QStringLiteral("4500,'SÃO PEDRO DAS MISSOES',NULL,15520,'RS' )"));
}

TEST(MunicipalityList, BlankLinesAreSkippedFieldsTrimmedAndApostrophesDoubled) {
    testsupport::TempFolder pasta;
    const QString arquivo = pasta.file(QStringLiteral("lista.txt"));
    // LF, CR LF and CR line ends, a blank line, blanks around the fields, a
    // code with a leading zero, no line end after the last line.
    Grava(arquivo, QByteArray("  7 ; GUARANI D'OESTE ; 0305 ; SP \n\r\n   \r\n8;BRASILIA;108;DF\r9;PALMAS;9;TO"));
    QStringList lista;
    // Starts with a text of its own, so the check below shows that the call replaces it.
    QString semFim = QStringLiteral("antes");
    PreencheTabAaMunicTexto(lista, arquivo, &semFim);
    // 0305 comes out as 305: a code is written as a number, not copied as text. The apostrophe is
    // doubled because a single one would end the quoted SQL text.
    EXPECT_EQ(lista, (QStringList{kInicio + QStringLiteral("7,'GUARANI D''OESTE',NULL,305,'SP' )"),
                                  kInicio + QStringLiteral("8,'BRASILIA',NULL,108,'DF' )"),
                                  kInicio + QStringLiteral("9,'PALMAS',NULL,9,'TO' )")}));
    // The last line, kept since it passed every check, is named: the file
    // may be cut after it.
    EXPECT_EQ(semFim, QStringLiteral("arquivo de municípios ") + arquivo +
                          QStringLiteral(": linha 5: última linha sem fim de linha: o arquivo pode estar cortado"));
    // LF ends the row and the lone CR ends an empty second line, so the file closes on a line end
    // and no warning is due. semFim still holds the earlier warning, which the call has to empty.
    Grava(arquivo, QByteArray("9;PALMAS;9;TO\n\r"));
    // The reader appends, so without this the three earlier statements would stand in front of the
    // new one.
    lista.clear();
    PreencheTabAaMunicTexto(lista, arquivo, &semFim);
    EXPECT_EQ(lista, QStringList{kInicio + QStringLiteral("9,'PALMAS',NULL,9,'TO' )")});
    EXPECT_EQ(semFim, QString());
}

// What happens to a bad row depends on where it stands. With a line end after it, the reader
// throws and the list stays as it was; as the last row without a line end, it is dropped with a
// warning and the rows before it are kept. A file that does not exist throws as well.
TEST(MunicipalityList, AFileOutOfFormIsRefusedWholeNamingTheLine) {
    const QByteArray boa = "1;ABADIA DE GOIAS;50;GO\r\n";
    const struct {
        const char* caso;
        QByteArray segunda;
        const char* motivo;
    } casos[] = {
        {"three fields", "2;ABAETE;203", "linha 2: 3 campo(s), o leiaute pede 4"},
        {"five fields", "2;ABAETE;203;MG;X", "linha 2: 5 campos, o leiaute pede 4"},
        {"code with a letter", "2x;ABAETE;203;MG", "linha 2: campo 1 (CODIGO): '2x' não é um código de dígitos"},
        {"code zero", "0;ABAETE;203;MG", "linha 2: campo 1 (CODIGO): '0' não é um código de 1 a 2147483647"},
        {"negative code", "-2;ABAETE;203;MG", "linha 2: campo 1 (CODIGO): '-2' não é um código de dígitos"},
        {"code beyond an integer", "99999999999;ABAETE;203;MG", "linha 2: campo 1 (CODIGO): '99999999999' não é um código de 1"},
        {"state code beyond an integer", "2;ABAETE;2147483648;MG", "linha 2: campo 3 (COD_SEFAZ): '2147483648' não é um código até"},
        {"code that repeats", "1;ABAETE;203;MG", "linha 2: campo 1 (CODIGO): 1 repetido (linha 1)"},
        {"empty name", "2; ;203;MG", "linha 2: campo 2 (NOME): vazio"},
        {"name of 201 characters", "2;" + QByteArray(201, 'A') + ";203;MG", "linha 2: campo 2 (NOME): texto de 201 caracteres, a coluna guarda até 200"},
        {"state code with a decimal", "2;ABAETE;2,3;MG", "linha 2: campo 3 (COD_SEFAZ): '2,3' não é um código de dígitos"},
        {"empty state code", "2;ABAETE;;MG", "linha 2: campo 3 (COD_SEFAZ): vazio"},
        {"one-letter UF", "2;ABAETE;203;M", "linha 2: campo 4 (UF): 'M' não é um de: AC, AL"},
        {"UF of no state", "2;ABAETE;203;EX", "linha 2: campo 4 (UF): 'EX' não é um de: AC"},
        {"lower-case UF", "2;ABAETE;203;mg", "linha 2: campo 4 (UF): 'mg' não está em maiúsculas"},
        {"SQL in the UF", "2;ABAETE;203;' OR 1=1 --", "linha 2: campo 4 (UF): '' OR 1=1 --' não é um de: AC"},
        // A NUL would go into the statement; a field of megabytes is quoted
        // cut, its length said.
        {"NUL in the name", QByteArray("2;ABA#ETE;203;MG").replace('#', '\0'), "linha 2: byte NUL na posição 6"},
        {"code of 5 MB", QByteArray(5000000, '7') + ";ABAETE;203;MG", "linha 2: campo 1 (CODIGO): '7777"},
    };
    testsupport::TempFolder pasta;
    const QString arquivo = pasta.file(QStringLiteral("lista.txt"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A valid third row with its line end follows, so the bad row is never the last one and
        // the rule for a cut file cannot apply.
        Grava(arquivo, boa + c.segunda + "\r\n3;ABAETETUBA;107;PA\r\n");
        QStringList lista{QStringLiteral("antes")};
        // Caught by hand instead of with EXPECT_THROW, because the message has to be examined.
        try {
            PreencheTabAaMunicTexto(lista, arquivo);
            ADD_FAILURE() << "accepted";
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("arquivo de municípios ") + arquivo)) << e.what();
            // left(300) keeps the test's own output short should the message quote the 5 MB code
            // whole.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.motivo))) << e.message().left(300).toStdString();
            EXPECT_LT(e.message().size(), 1000) << "a field quoted whole";
        }
        EXPECT_EQ(lista, QStringList{QStringLiteral("antes")});
    }
    // A last line cut short, its form not whole, is left out and named: the
    // lines before it are read.
    for (const QByteArray& cortada : {QByteArray("3;ABAETETUBA;107;P"), QByteArray("3;ABAETETUBA;10")}) {
        SCOPED_TRACE(cortada.constData());
        Grava(arquivo, boa + "2;ABAETE;203;MG\r\n" + cortada);
        QStringList lista, inteiras;
        QString aviso;
        PreencheTabAaMunicTexto(lista, arquivo, &aviso);
        // The same file without the cut row gives the list to compare with.
        Grava(arquivo, boa + "2;ABAETE;203;MG\r\n");
        PreencheTabAaMunicTexto(inteiras, arquivo);
        EXPECT_EQ(lista, inteiras);
        // Two empty lists would be equal too, so the comparison above needs this check beside it.
        EXPECT_FALSE(lista.isEmpty());
        EXPECT_TRUE(aviso.contains(QStringLiteral("linha 3: "))) << aviso.toStdString();
        EXPECT_TRUE(aviso.endsWith(QStringLiteral("linha 3: última linha sem fim de linha: o arquivo pode estar cortado; a "
                                                  "linha ficou de fora, as anteriores foram lidas")))
            << aviso.toStdString();
    }
    // A refused line before the last says nothing of the file's end.
    Grava(arquivo, boa + "2;ABAETE;203\r\n3;ABAETETUBA;107;PA");
    QStringList nada;
    try {
        PreencheTabAaMunicTexto(nada, arquivo);
        ADD_FAILURE() << "accepted";
    } catch (const Rotinasgerais::Erro& e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("sem fim de linha"))) << e.what();
    }
    QStringList lista;
    // A missing file raises the same exception type as a malformed one, not an empty list.
    EXPECT_THROW(PreencheTabAaMunicTexto(lista, pasta.file(QStringLiteral("nao-existe.txt"))), Rotinasgerais::Erro);
}

TEST(MunicipalityList, TheProgramReadsTheListFileOfItsFillFolderInAnyLetterCase) {
    testsupport::ProgramFolder prog;
    const QString arquivo = prog.file(QStringLiteral("PreencheTabelas/aa_010cad_munic.TXT"));
    Grava(arquivo, "9;ZORTEA;19853;SC\r\n");
    // Canonical paths are compared so that links or another spelling of the same folder make no
    // difference.
    EXPECT_EQ(QFileInfo(Preenchetabaamunic::ArquivoMunicipios()).canonicalFilePath(),
              QFileInfo(arquivo).canonicalFilePath());
    QStringList lista;
    // Called without a path, the reader has to find the file itself. CODIGO 9 beside ZORTEA, which
    // has 5576 in the other lists, marks the row as this file's.
    PreencheTabAaMunicTexto(lista);
    EXPECT_EQ(lista, QStringList{kInicio + QStringLiteral("9,'ZORTEA',NULL,19853,'SC' )")});
}

TEST(MunicipalityList, TheShippedSampleHoldsTheFirstAndLastFiveRowsInTheListsForm) {
    QStringList lista;
    PreencheTabAaMunicTexto(lista, testsupport::binPath(QStringLiteral("PreencheTabelas/AA_010CAD_MUNIC_AMOSTRA.txt")));
    // Ten rows: indexes 0 to 4 hold the first five, 5 to 9 the last five. The codes jump from 5 to
    // 5572, so the reader must accept gaps in them.
    ASSERT_EQ(lista.size(), 10);
    EXPECT_EQ(lista.at(0), kInicio + QStringLiteral("1,'ABADIA DE GOIAS',NULL,50,'GO' )"));
    EXPECT_EQ(lista.at(4), kInicio + QStringLiteral("5,'ABAETETUBA',NULL,107,'PA' )"));
    EXPECT_EQ(lista.at(5), kInicio + QStringLiteral("5572,'XIQUE-XIQUE',NULL,33605,'BA' )"));
    EXPECT_EQ(lista.at(9), kInicio + QStringLiteral("5576,'ZORTEA',NULL,19853,'SC' )"));
}

}  // namespace
