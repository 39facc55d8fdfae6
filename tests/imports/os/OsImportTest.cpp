// Service-order files read into a copy of the model application database:
// the rows of a hand-made file written by hand, one line per writer compared
// column by column under both imports, a file that fails, is cancelled or
// gets a key of 0 leaving nothing behind, and the real input files of other
// formats writing nothing.

#include "CorpusSupport.h"
#include "GravacaoAberta.h"
#include "OsFixture.h"
#include "common/LimpezaImportacao.h"
#include "common/ReservaImportacao.h"
#include "db/schema/Adaptacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace osteste;

namespace {

class ImportaArquivoOs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        banco = pasta.file(QStringLiteral("APL.GDB"));
    }
    QString Fixture(const char* nome) const { return testsupport::fixturePath(QStringLiteral("os/") + QString::fromLatin1(nome)); }
    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    QString banco;
};

TEST_F(ImportaArquivoOs, TheMainImportWritesTheRowsOfAHandMadeFileAsWorkedOutByHand) {
    QStringList listados;
    const ResumoImportacaoOs r = Importa(banco, Fixture("ordens_principais.OS"), ImportacaoOsTipo::Principal, {},
                                         [&](ImportacaoOs& imp) {
                                             imp.PastaLog = pasta.file(QStringLiteral("log"));
                                             QObject::connect(&imp, &ImportacaoOs::CabecalhoListado,
                                                              [&](const QString& l) { listados << l; });
                                         });
    ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
    const QString lote = QString::number(r.codigoLote);
    // 44 lines; the 3000 line and the empty one are not accepted.
    EXPECT_EQ(r.linhasLidas, 44);
    EXPECT_EQ(r.registrosAceitos, 42);
    EXPECT_EQ(listados, QStringList({"{1000,\"VERSAO 2.1\",V'2,\"15/03/2012 10:20:30\",12}",
                                     "{2021,codigo,descricao,campo1,campo2}",
                                     "{2031,numero,data,periodo_ini,periodo_fim,campo1,campo2}",
                                     "{2041,numero,campo1,data,periodo_ini,periodo_fim}", "{2051,codigo,descricao}",
                                     "{2111,cadastro,nome,funcao}", "{2171,inscricao,numero_os}"}));
    // 2122, 2322, 2102 and 2072 are written by none of the main import's
    // writers; 2312 four times (the 6,000-character line whole, the blank
    // ending a field, the blanks around fields).
    EXPECT_EQ(TabelasComLinhas(banco),
              QStringList({"OS_CADIMPORTA=1", "OS_TIPO_ACAO_FISCAL=1", "OS_ORDEM_DE_SERVICO_1=2", "OS_ORDEM_DE_SERVICO_2=2",
                           "OS_UNIDADESERVICO=1", "OS_SUGESTAO_FISCAL=3", "OS_SERVIDOR_1=1", "OS_CONDICAO_CONTRIB=1",
                           "OS_CONTRIB_INSCRITO_1=1", "OS_CONTRIB_INSCRITO_2=2", "OS_ROTEIRO_GRUPO_AUD=1",
                           "OS_ROTEIRO_ITEM_AUD=1", "OS_AUDITOR_1=1", "OS_AUDITOR_2=1", "OS_CONTRIB_OS=1",
                           "OS_CONTRIB_OS_ROT_SUGERIDO=1", "OS_UNIDADE=1", "OS_ACAOFISCAL_SUBTIPO=1",
                           "OS_JUSTIFICA_ROTEIRO=4", "OS_UF=1", "OS_MUNICIPIOS=1"}));
    EXPECT_EQ(r.linhasPorTabela.value(QStringLiteral("OS_JUSTIFICA_ROTEIRO")), 4);

    // The batch row after the header: its texts as the header gives them, the
    // apostrophe of field 2 kept.
    EXPECT_EQ(Valor(banco, "SELECT CODIGO, DESCRICAO, OBS, ARQ_VERSAO1, ARQ_VERSAO2, ARQ_DATAHORA, ARQ_QTE, DATA "
                           "FROM OS_CADIMPORTA"),
              lote + QStringLiteral("|os importada|importada|VERSAO 2.1|V'2|15/03/2012 10:20:30|12|") +
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    struct Caso {
        const char* sql;
        QStringList linhas;
    };
    const Caso casos[] = {
        // quoted field holding a comma
        {"SELECT CODIGO, DESCRICAO, CAMPO1, CAMPO2 FROM OS_TIPO_ACAO_FISCAL", {"1|FISCALIZACAO, ROTINA|1|5"}},
        // 2012-03-15 under D is 15 March; empty and NULL give NULL
        {"SELECT NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2 FROM OS_ORDEM_DE_SERVICO_1 ORDER BY NUMERO",
         {"5001|15/03/2012|01/01/2011|31/12/2011|1|0", "5002||01/01/2011|31/12/2011||"}},
        {"SELECT COUNT(*) FROM OS_ORDEM_DE_SERVICO_1 WHERE NUMERO = 5002 AND DATA IS NULL AND CAMPO1 IS NULL AND "
         "CAMPO2 IS NULL",
         {"1"}},
        // 2042's dates read as 2032's; "1,5" in an INTEGER column is 2; the
        // second line has no field 5, so its end of period is field 4
        {"SELECT NUMERO, CAMPO1, DATA, PERIODO_INI, PERIODO_FIM FROM OS_ORDEM_DE_SERVICO_2 ORDER BY NUMERO",
         {"5001|3|15/03/2012|01/01/2011|31/12/2011", "5002|2|16/03/2012|01/02/2011|01/02/2011"}},
        // 007 into a text column is 7
        {"SELECT CODIGO, DESCRICAO FROM OS_UNIDADESERVICO", {"7|UNIDADE CENTRO"}},
        // an apostrophe under T becomes a blank
        {"SELECT CADASTRO, NOME, FUNCAO FROM OS_SERVIDOR_1", {"301|MARIA D AJUDA|2"}},
        // under Q the apostrophe stays and an empty field is '' and not NULL
        {"SELECT CODIGO, MUNICIPIO, UF FROM OS_SUGESTAO_FISCAL ORDER BY CODIGO",
         {"77|PALMAS|TO", "78||TO", "79|D'OESTE|TO"}},
        {"SELECT COUNT(*) FROM OS_SUGESTAO_FISCAL WHERE MUNICIPIO = ''", {"1"}},
        // the Windows code page of the file
        {"SELECT SIGLA_UF, CODIGO, NOME FROM OS_MUNICIPIOS", {"SP|3550308|SÃO PAULO"}},
        // extra fields ignored, whole long line, blank ending a field
        {"SELECT CODIGO, DESCRICAO FROM OS_JUSTIFICA_ROTEIRO ORDER BY CODIGO",
         {"9|JUSTIFICATIVA", "10|LONGA", "11|ABC", "12|COM BRANCOS"}},
        // no orders imported before: both 2172 lines
        {"SELECT INSCRICAO, NUMERO_OS, NOME FROM OS_CONTRIB_INSCRITO_2 ORDER BY NUMERO_OS",
         {"290000001|5001|ALFA COMERCIO LTDA", "5001|5002|BETA LTDA"}},
        // columns no writer names stay NULL
        {"SELECT COUNT(*) FROM OS_CONTRIB_INSCRITO_1 WHERE END_COMPLEM IS NULL AND NOME_FANTASIA IS NULL AND "
         "EMAIL = 'alfa@x.com'",
         {"1"}},
        // every row carries the batch
        {"SELECT COUNT(*) FROM OS_JUSTIFICA_ROTEIRO WHERE CODIGOIMP = 1", {"4"}},
    };
    ASSERT_EQ(lote, QStringLiteral("1"));
    for (const Caso& c : casos) EXPECT_EQ(Linhas(banco, QString::fromUtf8(c.sql)), c.linhas) << c.sql;

    // The log names the line whose field 4 stood in for field 5.
    ASSERT_FALSE(r.arquivoLog.isEmpty());
    QFile f(r.arquivoLog);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = text::Cp1252::decode(f.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral("linha 11, código 2042: PERIODO_FIM lido do campo 4: a linha não tem o campo 5")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("OS_JUSTIFICA_ROTEIRO: 4 linhas"))) << log.toStdString();
}

namespace {

// The line ends a file is written with: one for every line, or LF, CR and
// CR LF taking turns (a CR never followed by an empty line ended by LF,
// which would read as one CR LF).
struct FinsDeLinhaOs {
    const char* nome;
    QList<QByteArray> fins;
};

const FinsDeLinhaOs kFinsOs[] = {
    {"crlf", {"\r\n"}},
    {"cr", {"\r"}},
    {"lf", {"\n"}},
    // The empty line 38 ends in LF after a CR LF: an LF then a CR would be
    // one line end, LF CR, and the empty line would go.
    {"mistura", {"\r\n", "\n", "\r"}},
};

bool GravaComFins(const QString& caminho, const QList<QByteArray>& linhas, const QList<QByteArray>& fins) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (qsizetype i = 0; i < linhas.size(); ++i) f.write(linhas.at(i) + fins.at(i % fins.size()));
    return true;
}

class ImportaArquivoOsFins : public ImportaArquivoOs, public ::testing::WithParamInterface<FinsDeLinhaOs> {};

}  // namespace

// The hand-made file under every line end stores the rows it stores with
// CR LF: each line read as one.
TEST_P(ImportaArquivoOsFins, TheHandMadeFileStoresTheSameRowsWhateverEndsItsLines) {
    const QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_EQ(linhas.size(), 44);
    const QString arquivo = pasta.file(QStringLiteral("fins.OS"));
    ASSERT_TRUE(GravaComFins(arquivo, linhas, GetParam().fins));
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal);
    ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
    EXPECT_EQ(r.Linhas().value(0), QStringLiteral("importação 1 gravada"));
    EXPECT_EQ(r.linhasLidas, 44);
    EXPECT_EQ(r.registrosAceitos, 42);
    EXPECT_EQ(TabelasComLinhas(banco),
              QStringList({"OS_CADIMPORTA=1", "OS_TIPO_ACAO_FISCAL=1", "OS_ORDEM_DE_SERVICO_1=2", "OS_ORDEM_DE_SERVICO_2=2",
                           "OS_UNIDADESERVICO=1", "OS_SUGESTAO_FISCAL=3", "OS_SERVIDOR_1=1", "OS_CONDICAO_CONTRIB=1",
                           "OS_CONTRIB_INSCRITO_1=1", "OS_CONTRIB_INSCRITO_2=2", "OS_ROTEIRO_GRUPO_AUD=1",
                           "OS_ROTEIRO_ITEM_AUD=1", "OS_AUDITOR_1=1", "OS_AUDITOR_2=1", "OS_CONTRIB_OS=1",
                           "OS_CONTRIB_OS_ROT_SUGERIDO=1", "OS_UNIDADE=1", "OS_ACAOFISCAL_SUBTIPO=1",
                           "OS_JUSTIFICA_ROTEIRO=4", "OS_UF=1", "OS_MUNICIPIOS=1"}));
    EXPECT_EQ(Linhas(banco, "SELECT CODIGO, DESCRICAO FROM OS_JUSTIFICA_ROTEIRO ORDER BY CODIGO"),
              (QStringList{"9|JUSTIFICATIVA", "10|LONGA", "11|ABC", "12|COM BRANCOS"}));
}

INSTANTIATE_TEST_SUITE_P(Fins, ImportaArquivoOsFins, ::testing::ValuesIn(kFinsOs),
                         [](const auto& info) { return std::string(info.param.nome); });

// A last line without its end is read; cut inside a quoted field it is not
// stored, and the summary names it and says the file went in only in part.
// A last line without its end, whatever ends the lines before it, is named
// in the summary and the log; it is stored unless it ends inside a quoted
// field (a record cut short), which is named and left out; one cut short of
// its fields fails the file as such a record does anywhere, still named.
TEST_F(ImportaArquivoOs, ALastLineWithoutItsEndIsNamedAndOneCutInsideAQuotedFieldIsNotStored) {
    const struct {
        const char* nome;
        QByteArray fim;  // ends the lines before the last
        QByteArray ultima;
        bool semFim;
        bool cortada;
        bool gravada;
        QStringList municipios;
    } casos[] = {
        {"cut inside a quoted name, CR LF", "\r\n", "\"2352\",\"TO\",1700502,\"MUNIC", true, true, true, {}},
        {"cut after a doubled quote, LF", "\n", "\"2352\",\"TO\",1700502,\"MUNIC\"\"", true, true, true, {}},
        {"cut inside the number: the record lacks its name, CR", "\r", "\"2352\",\"TO\",17005", true, false, false,
         {}},
        {"whole but without its end, LF", "\n", "\"2352\",\"TO\",1700502,\"PALMAS\"", true, false, true,
         {"TO|1700502|PALMAS"}},
        {"whole and ended, CR LF", "\r\n", "\"2352\",\"TO\",1700502,\"PALMAS\"\r\n", false, false, true,
         {"TO|1700502|PALMAS"}},
        {"blanks without an end after the last record, CR LF", "\r\n", "\"2352\",\"TO\",1700502,\"PALMAS\"\r\n  \t",
         false, false, true, {"TO|1700502|PALMAS"}},
    };
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_EQ(linhas.size(), 44);
    const QString aviso = QStringLiteral("linha 45: última linha sem fim de linha: o arquivo pode estar cortado");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::TempFolder outra;
        ASSERT_TRUE(CopiaAplicacaoModelo(outra.path(), QStringLiteral("APL.GDB")));
        const QString db = outra.file(QStringLiteral("APL.GDB"));
        const QString arquivo = outra.file(QStringLiteral("cortada.OS"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            for (const QByteArray& l : linhas) f.write(l + c.fim);
            f.write(c.ultima);
        }
        const ResumoImportacaoOs r = Importa(db, arquivo, ImportacaoOsTipo::Principal);
        EXPECT_EQ(r.linhasLidas, c.ultima.endsWith('\t') ? 46 : 45);
        EXPECT_FALSE(r.Linhas().join('\n').contains(QStringLiteral("linha 46")));
        EXPECT_EQ(r.Linhas().contains(QStringLiteral("atenção: ") + aviso), c.semFim) << r.Linhas().join('\n').toStdString();
        EXPECT_EQ(r.log.contains(aviso), c.semFim);
        const QStringList municipios = Linhas(db, "SELECT SIGLA_UF, CODIGO, NOME FROM OS_MUNICIPIOS ORDER BY CODIGO");
        if (!c.gravada) {
            EXPECT_FALSE(r.Gravada());
            EXPECT_EQ(r.Linhas().value(0), QStringLiteral("importação interrompida na linha 45: nada foi gravado"));
            EXPECT_EQ(municipios, QStringList());
            continue;
        }
        ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
        EXPECT_EQ(municipios, c.municipios + QStringList{QStringLiteral("SP|3550308|SÃO PAULO")});
        if (c.cortada) {
            EXPECT_EQ(r.Linhas().value(0), QStringLiteral("arquivo importado em parte (importação 1): linhas não gravadas: 1"));
            ASSERT_EQ(r.linhasRecusadas.size(), 1);
            EXPECT_TRUE(r.linhasRecusadas.at(0).startsWith(QStringLiteral("linha 45, código 2352: não gravada")))
                << r.linhasRecusadas.at(0).toStdString();
            EXPECT_TRUE(r.Linhas().contains(r.linhasRecusadas.at(0)));
            EXPECT_TRUE(r.log.contains(r.linhasRecusadas.at(0)));
        } else {
            EXPECT_EQ(r.Linhas().value(0), QStringLiteral("importação 1 gravada"));
            EXPECT_TRUE(r.linhasRecusadas.isEmpty());
        }
    }
}

// A line of no record the file may hold is left out and named, a junk line
// of five million bytes quoted by its first characters and its length, in
// the summary and in the log; more than one are counted, the first named.
TEST_F(ImportaArquivoOs, LinesOfNoRecordCodeAreNamedAndALineOfMegabytesIsQuotedCut) {
    const QByteArray lixo(5000000, 'z');
    const QString citado = QString(100, QLatin1Char('z')) + QStringLiteral("… (5000000 caracteres)");
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_EQ(linhas.size(), 44);
    ASSERT_EQ(linhas.at(36), QByteArray("\"3000\",\"IGNORADO\""));
    linhas.insert(10, lixo);
    const QString arquivo = pasta.file(QStringLiteral("lixo.OS"));
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal, {},
                                         [&](ImportacaoOs& imp) { imp.PastaLog = pasta.file(QStringLiteral("log")); });
    ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
    EXPECT_EQ(r.Linhas().value(0), QStringLiteral("importação 1 gravada"));
    EXPECT_TRUE(r.Linhas().contains(QStringLiteral("atenção: 2 linhas sem código de registro aceito, puladas; a primeira: "
                                                   "linha 11 sem código de registro aceito, pulada: ") +
                                    citado))
        << r.Linhas().join('\n').left(3000).toStdString();
    EXPECT_TRUE(r.log.contains(QStringLiteral("linha 11 sem código de registro aceito, pulada: ") + citado));
    EXPECT_TRUE(r.log.contains(QStringLiteral("linha 38 sem código de registro aceito, pulada: \"3000\",\"IGNORADO\"")));
    for (const QString& l : r.Linhas()) EXPECT_LT(l.size(), 1000) << l.left(200).toStdString();
    QFile log(r.arquivoLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << r.arquivoLog.toStdString();
    EXPECT_LT(log.size(), 100000);
    // One such line alone is named in the summary as the log names it.
    linhas.removeAt(37);
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    testsupport::TempFolder outra;
    ASSERT_TRUE(CopiaAplicacaoModelo(outra.path(), QStringLiteral("APL.GDB")));
    const ResumoImportacaoOs so = Importa(outra.file(QStringLiteral("APL.GDB")), arquivo, ImportacaoOsTipo::Principal);
    ASSERT_TRUE(so.Gravada()) << so.falha.toStdString();
    EXPECT_TRUE(so.Linhas().contains(QStringLiteral("atenção: linha 11 sem código de registro aceito, pulada: ") + citado));
    EXPECT_EQ(Valor(outra.file(QStringLiteral("APL.GDB")), "SELECT COUNT(*) FROM OS_MUNICIPIOS"),
              Valor(banco, "SELECT COUNT(*) FROM OS_MUNICIPIOS"));
}

TEST_F(ImportaArquivoOs, AFileWithoutHeaderKeepsTheBatchRowInItsFirstForm) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    linhas.removeFirst();
    const QString arquivo = pasta.file(QStringLiteral("sem_cabecalho.OS"));
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal);
    ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
    EXPECT_EQ(Valor(banco, "SELECT DESCRICAO, OBS, ARQ_VERSAO1, ARQ_QTE FROM OS_CADIMPORTA"),
              QStringLiteral("descrição a ser implementada|sem observações||"));
    EXPECT_EQ(Valor(banco, "SELECT COUNT(*) FROM OS_CADIMPORTA WHERE ARQ_VERSAO1 IS NULL AND HORA IS NOT NULL"),
              QStringLiteral("1"));
}

// One line of every writer: the row of each table, column by column as its
// line gives it, under each import (empty: the import writes no row there).
TEST_F(ImportaArquivoOs, OneLinePerWriterGivesTheRowOfItsTableUnderEachImport) {
    struct Caso {
        const char* sql;
        const char* principal;
        const char* completa;
    };
    const Caso casos[] = {
        {"SELECT CODIGO, DESCRICAO, CAMPO1, CAMPO2 FROM OS_TIPO_ACAO_FISCAL", "11|TIPO A|12|13", "11|TIPO A|12|13"},
        {"SELECT NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2 FROM OS_ORDEM_DE_SERVICO_1",
         "6001|01/04/2013|01/01/2012|31/12/2012|21|22", "6001|01/04/2013|01/01/2012|31/12/2012|21|22"},
        {"SELECT NUMERO, CAMPO1, DATA, PERIODO_INI, PERIODO_FIM FROM OS_ORDEM_DE_SERVICO_2",
         "6001|31|02/04/2013|01/01/2012|30/06/2012", "6001|31|02/04/2013|01/01/2012|30/06/2012"},
        {"SELECT CODIGO, DESCRICAO FROM OS_UNIDADESERVICO", "42|UNIDADE 42", ""},
        {"SELECT DATA_FERIADO FROM OS_FERIADOS", "", "25/12/2013"},
        {"SELECT CODIGO, MUNICIPIO, UF FROM OS_SUGESTAO_FISCAL", "161|GURUPI|TO", "51|ARAGUAINA|TO"},
        {"SELECT CADASTRO, NOME, FUNCAO FROM OS_SERVIDOR_1", "61|JOSE|62", "61|JOSE|62"},
        {"SELECT CODIGO, GRUPO, DESCRICAO FROM OS_SEGMENTO_ECONOMICO", "", "71|72|SEGMENTO"},
        {"SELECT CODIGO, DESCRICAO FROM OS_ATIVIDADE_ECONOMICA", "", "81|ATIVIDADE"},
        {"SELECT CODIGO, DESCRICAO FROM OS_CONDICAO_CONTRIB", "91|CONDICAO", "91|CONDICAO"},
        {"SELECT INSCRICAO, CNPJ_BASE, CNPJ_FILIAL, CNPJ_DIG, NOME, CONDICAO, CODMUNICIPIO, END_LOGRAD_TIPO, "
         "END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_CEP, END_CODIGO, END_UF, DDD, FONES, CAMPO1, CAMPO2, EMAIL, "
         "CAMPO3, CAMPO4 FROM OS_CONTRIB_INSCRITO_1",
         "290000002|11222333|1|81|EMPRESA B|1|1721000|RUA|DAS PALMEIRAS|100|CENTRO|77000000|E1|TO|63|32150000|5|C2|"
         "b@x.com|6|7",
         "290000002|11222333|1|81|EMPRESA B|1|1721000|RUA|DAS PALMEIRAS|100|CENTRO|77000000|E1|TO|63|32150000|5|C2|"
         "b@x.com|6|7"},
        {"SELECT INSCRICAO, NUMERO_OS, CNPJ, NOME, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_CEP, "
         "END_CODIGO, END_UF, DDD, FONES, CAMPO1, CAMPO2, CAMPO3, CAMPO4, NOME_FANTASIA, CAMPO5, CAMPO6, EMAIL, "
         "ATIVIDADE_DESCR, FAX_DDD, FAX_NUMERO, END_COMPLEM, CAMPO7 FROM OS_CONTRIB_INSCRITO_2",
         "290000002|6001|11222333000181|EMPRESA B|RUA|DAS PALMEIRAS|100|CENTRO|77000000|E1|TO|63|32150000|K1|2|K3|K4|"
         "FANTASIA B|5|6|b@x.com|COMERCIO|63|32150001|SALA 1|K7",
         "290000002|6001|11222333000181|EMPRESA B|RUA|DAS PALMEIRAS|100|CENTRO|77000000|E1|TO|63|32150000|K1|2|K3|K4|"
         "FANTASIA B|5|6|b@x.com|COMERCIO|63|32150001|SALA 1|K7"},
        {"SELECT CODIGO, DESCRICAO, CAMPO1 FROM OS_INFRACAO_01_GRUPO", "", "101|GRUPO INFRACAO|102"},
        {"SELECT COD_GRUPO, COD_SUBGRUPO, DESCRICAO, CAMPO1 FROM OS_INFRACAO_02_SUBGRUPO", "", "101|111|SUBGRUPO|112"},
        {"SELECT CODIGO, DESCRICAO FROM OS_ROTEIRO_GRUPO_AUD", "G2|GRUPO G2", "G2|GRUPO G2"},
        {"SELECT COD_GRUPO, CODIGO, DESCRICAO FROM OS_ROTEIRO_ITEM_AUD", "G2|121|ROTEIRO 121", "G2|121|ROTEIRO 121"},
        {"SELECT CODIGO, DESCRICAO, SIGLA, CAMPO1, CAMPO2, CAMPO3, CAMPO4, CAMPO5 FROM OS_GRUPO_CALCULO", "",
         "131|CALCULO|S|1|2|3|4|5"},
        {"SELECT OS, CADASTRO FROM OS_AUDITOR_1", "6001|61", "6001|61"},
        {"SELECT OS, CADASTRO FROM OS_AUDITOR_2", "6001|62", "6001|62"},
        {"SELECT OS, INSCRICAO, CAMPO1, CAMPO2, CAMPO3 FROM OS_CONTRIB_OS", "6001|290000002|1|2|3", "6001|290000002|1|2|3"},
        {"SELECT OS, INSCRICAO, COD_GRUPO_ROTEIRO, COD_ROTEIRO, CAMPO1, CAMPO2, CAMPO3, CAMPO4 FROM "
         "OS_CONTRIB_OS_ROT_SUGERIDO",
         "6001|290000002|G2|121|C1|2|3|4", "6001|290000002|G2|121|C1|2|3|4"},
        {"SELECT CODIGO, DESCRICAO, CAMPO1, CAMPO2 FROM OS_UNIDADE", "U02|UNIDADE DOIS|3|C2", "U02|UNIDADE DOIS|3|C2"},
        {"SELECT CAMPO1, CAMPO2 FROM OS_ACAOFISCAL_SUBTIPO", "141|142", "141|142"},
        {"SELECT CODIGO, DESCRICAO FROM OS_JUSTIFICA_ROTEIRO", "151|JUSTIFICA", "151|JUSTIFICA"},
        {"SELECT SIGLA, NOME, CAPITAL FROM OS_UF", "GO|GOIAS|GOIANIA", "GO|GOIAS|GOIANIA"},
        {"SELECT SIGLA_UF, CODIGO, NOME FROM OS_MUNICIPIOS", "GO|5208707|GOIANIA", "GO|5208707|GOIANIA"},
        {"SELECT CAMPO1, NOME, SIGLA_UF, CODIGO_MUNIC FROM OS_BAIRROS", "", "171|SETOR SUL|GO|5208707"},
        {"SELECT CODIGO, DESCRICAO FROM OS_LOCALIZACAO_GRUPOS", "", "181|GRUPO LOC"},
        {"SELECT COD_GRUPO, CODIGO, DESCRICAO FROM OS_LOCALIZACAO_ITENS", "", "181|182|LOCAL"},
        {"SELECT ROTEIRO, CAMPO1, CARGO FROM OS_ROTEIRO_CARGOS", "", "R1|191|192"},
    };
    const QString arquivo = Fixture("um_por_gravador.OS");
    for (ImportacaoOsTipo tipo : {ImportacaoOsTipo::Principal, ImportacaoOsTipo::Completa}) {
        const bool principal = tipo == ImportacaoOsTipo::Principal;
        SCOPED_TRACE(principal ? "main import" : "full import");
        testsupport::TempFolder outra;
        ASSERT_TRUE(CopiaAplicacaoModelo(outra.path(), QStringLiteral("APL.GDB")));
        const QString db = outra.file(QStringLiteral("APL.GDB"));
        const ResumoImportacaoOs r = Importa(db, arquivo, tipo);
        ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
        for (const Caso& c : casos) {
            const char* esperado = principal ? c.principal : c.completa;
            const QString sql = QString::fromUtf8(c.sql).replace(QStringLiteral(" FROM "), QStringLiteral(", CODIGOIMP FROM "));
            EXPECT_EQ(Linhas(db, sql), *esperado ? QStringList{QString::fromUtf8(esperado) + QStringLiteral("|1")} : QStringList())
                << c.sql;
        }
        EXPECT_EQ(Valor(db, "SELECT COUNT(*) FROM OS_CONTRIB_INSCRITO_1 WHERE END_COMPLEM IS NULL AND NOME_FANTASIA IS NULL"),
                  QStringLiteral("1"));
        // The full import has no branch for 2401: logged and passed over.
        const QString nota = QStringLiteral("linha 35, código 2401 sem tratamento, pulada: 2401 | 1 | 2");
        EXPECT_EQ(r.log.contains(nota), !principal);
    }
}

// A line the full import passes over, holding a field of five million
// bytes, is noted in the log cut to a readable width with its length said.
TEST_F(ImportaArquivoOs, ALinePassedOverByTheFullImportIsNotedCut) {
    QFile f(Fixture("um_por_gravador.OS"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = text::SeparaLinhas(f.readAll()).Linhas;
    ASSERT_TRUE(linhas.at(34).startsWith("\"2401\""));
    linhas[34] = "\"2401\",1," + QByteArray(5000000, 'z');
    const QString arquivo = pasta.file(QStringLiteral("passada.OS"));
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Completa);
    ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
    EXPECT_TRUE(r.log.contains(QStringLiteral("linha 35, código 2401 sem tratamento, pulada: 2401 | 1 | ") +
                               QString(89, QLatin1Char('z')) + QStringLiteral("… (5000011 caracteres)")))
        << r.log.filter(QStringLiteral("linha 35")).join('\n').left(300).toStdString();
}

TEST_F(ImportaArquivoOs, AFailingLineACancelAndAKeyOfZeroLeaveNothingBehind) {
    const QList<QByteArray> base = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_EQ(base.size(), 44);
    struct Caso {
        const char* nome;
        int linha;  // the line replaced (1-based), 0 none
        QByteArray texto;
        int cancelaNaLinha;
        bool chaveZero;
        QString falha;  // beginning of the failure text; empty for a cancel
        int linhaFalha;
    };
    const Caso casos[] = {
        {"a 2042 date day first", 25, "\"2042\",5003,1,\"05/03/2012\",\"2011-01-01\",\"2011-12-31\"", 0, false,
         "erro em TFrImportaOs::AtribuiOrdemDeServico2 --> campo 3 (DATA): erro rotina "
         "GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data 05/03/2012",
         25},
        {"the database refuses a number beyond its column", 3, "\"2022\",99999999999,\"X\",1,2", 0, false,
         "erro em TFrImportaOs::AtribuiTipoAcaoFiscal --> ", 3},
        {"a line with too few fields", 30, "\"2312\"", 0, false,
         "erro em TFrImportaOs::JustificativaRoteiro --> registro com 1 campos: falta o campo 1 (CODIGO)", 30},
        {"a NUL byte that cuts a line short", 30, QByteArray("\"2312\"\0,7,\"X\"", 13), 0, false,
         "erro em TFrImportaOs::JustificativaRoteiro --> registro com 1 campos: falta o campo 1 (CODIGO) (a linha tem "
         "um byte NUL na posição 7: o texto dela depois dele não foi lido)",
         30},
        {"a header quantity that is no number", 1, "\"1000\",\"V1\",\"V2\",\"D\",\"doze\"", 0, false,
         "erro em TFrImportaOs::AtribuiCabecalhoOs --> campo 4 (ARQ_QTE): SqlValor: o valor 'doze' não é um número", 1},
        {"a header with too few fields", 1, "\"1000\",\"V1\"", 0, false, "erro em TFrImportaOs::AtribuiCabecalhoOs --> ", 1},
        {"a cancel half-way", 0, {}, 20, false, {}, 0},
        {"a key of 0 for the batch", 0, {}, 0, true, "erro em TFrImportaOs::CadastraImportaOs (0) -->", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<QByteArray> linhas = base;
        if (c.linha > 0) linhas[c.linha - 1] = c.texto;
        const QString arquivo = pasta.file(QStringLiteral("caso.OS"));
        ASSERT_TRUE(GravaArquivo(arquivo, linhas));
        if (c.chaveZero) Executa(banco, QStringLiteral("SET GENERATOR GEN_OS_CADIMPORTA TO -1"));
        const ResumoImportacaoOs r =
            Importa(banco, arquivo, ImportacaoOsTipo::Principal, {}, [&c](ImportacaoOs& imp) {
                if (c.cancelaNaLinha > 0)
                    imp.AoLerLinha = [&imp, n = c.cancelaNaLinha](int linha) {
                        if (linha == n) imp.Interrompe = true;
                    };
            });
        EXPECT_FALSE(r.Gravada());
        EXPECT_EQ(r.codigoLote, 0);
        EXPECT_EQ(TabelasComLinhas(banco), QStringList());
        if (c.falha.isEmpty()) {
            EXPECT_TRUE(r.interrompida);
            EXPECT_TRUE(r.falha.isEmpty()) << r.falha.toStdString();
            // The line being read when the cancel came was the last one.
            EXPECT_EQ(r.linhasLidas, c.cancelaNaLinha);
        } else {
            EXPECT_TRUE(r.falha.startsWith(c.falha)) << r.falha.toStdString();
            EXPECT_EQ(r.linhaFalha, c.linhaFalha);
        }
    }
}

TEST_F(ImportaArquivoOs, TheLogOfAFailureNamesLineCodeFieldAndTheWritersStatement) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    linhas[24] = "\"2042\",5003,1,\"05/03/2012\",\"2011-01-01\",\"2011-12-31\"";
    const QString arquivo = pasta.file(QStringLiteral("falha.OS"));
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal);
    EXPECT_EQ(r.codigoFalha, QStringLiteral("2042"));
    EXPECT_EQ(r.camposFalha, QStringList({"2042", "5003", "1", "05/03/2012", "2011-01-01", "2011-12-31"}));
    // The batch code the rows would have carried: the first key of the model.
    EXPECT_TRUE(r.log.contains(
        QStringLiteral("linha 25, código 2042, campo 3 [05/03/2012]: ") + r.falha))
        << r.log.join('\n').toStdString();
    EXPECT_TRUE(r.log.contains(QStringLiteral("comando: INSERT INTO OS_ORDEM_DE_SERVICO_2\n(CODIGOIMP, NUMERO, CAMPO1, DATA, "
                                              "PERIODO_INI, PERIODO_FIM) VALUES ( 1, 5003, 1, <05/03/2012>, '01/01/2011', "
                                              "'12/31/2011');")))
        << r.log.join('\n').toStdString();
    EXPECT_EQ(r.Linhas().first(), QStringLiteral("importação interrompida na linha 25: nada foi gravado"));
}

// A line that fails on a field of five million bytes: the failure, the
// summary and the log name the field cut to a readable width with its
// length said, the writer's statement too; the fields stay whole for the
// window's record.
TEST_F(ImportaArquivoOs, AFailureOnAFieldOfMegabytesQuotesItCut) {
    const QString enorme(5000000, QLatin1Char('7'));
    const QString citado = QString(100, QLatin1Char('7')) + QStringLiteral("… (5000000 caracteres)");
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    linhas[24] = "\"2042\",5003,1,\"" + enorme.toLatin1() + "\",\"2011-01-01\",\"2011-12-31\"";
    const QString arquivo = pasta.file(QStringLiteral("falha.OS"));
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal, {},
                                         [&](ImportacaoOs& imp) { imp.PastaLog = pasta.file(QStringLiteral("log")); });
    EXPECT_EQ(r.Linhas().first(), QStringLiteral("importação interrompida na linha 25: nada foi gravado"));
    EXPECT_TRUE(r.falha.contains(QStringLiteral("formato de data ") + citado)) << r.falha.left(300).toStdString();
    EXPECT_TRUE(r.log.contains(QStringLiteral("linha 25, código 2042, campo 3 [") + citado + QStringLiteral("]: ") + r.falha));
    EXPECT_TRUE(r.log.filter(QStringLiteral("comando: INSERT INTO OS_ORDEM_DE_SERVICO_2")).value(0).contains(
        QStringLiteral("<") + citado + QStringLiteral(">")));
    for (const QString& l : r.log) EXPECT_LT(l.size(), 1000) << l.left(200).toStdString();
    for (const QString& l : r.Linhas()) EXPECT_LT(l.size(), 1000) << l.left(200).toStdString();
    EXPECT_EQ(r.camposFalha.value(3), enorme);
    EXPECT_EQ(TabelasComLinhas(banco), QStringList());
}

TEST_F(ImportaArquivoOs, AFileThatCannotBeOpenedOrADatabaseThatCannotBeReachedWriteNothing) {
    const QString ausente = pasta.file(QStringLiteral("ausente.OS"));
    ResumoImportacaoOs r = Importa(banco, ausente, ImportacaoOsTipo::Principal);
    EXPECT_EQ(r.falha, QStringLiteral("arquivo [") + ausente + QStringLiteral("] não pode ser aberto"));
    EXPECT_EQ(r.Linhas().first(), QStringLiteral("importação interrompida: nada foi gravado"));
    r = Importa(pasta.file(QStringLiteral("NENHUM.GDB")), Fixture("ordens_principais.OS"), ImportacaoOsTipo::Principal);
    EXPECT_FALSE(r.falha.isEmpty());
    EXPECT_FALSE(r.Gravada());
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("NENHUM.GDB"))));
    EXPECT_EQ(TabelasComLinhas(banco), QStringList());
}

// A byte 0 that ends a line's text and lines written in UTF-8 (read as
// UTF-8, their accents whole) are named in the summary of a batch that went in.
TEST_F(ImportaArquivoOs, ANulByteAndUtf8LinesAreNamedInTheSummary) {
    const QList<QByteArray> inteiras = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_GT(inteiras.size(), 15);
    struct Caso {
        const char* nome;
        QByteArray linha15;  // the servant's line
        QStringList avisos;
        const char* servidor;
    };
    const Caso casos[] = {
        {"as written", inteiras[14], {}, "MARIA D AJUDA"},
        {"a byte 0 after the name", QByteArray("\"2112\",301,\"MARIA D'AJUDA\",2\0,9", 31),
         {QStringLiteral("linha 15: byte NUL na posição 29; o texto da linha depois dele não foi lido")}, "MARIA D AJUDA"},
        {"the line in UTF-8", QString::fromUtf8("\"2112\",301,\"MARIA JOÃO\",2").toUtf8(),
         {QStringLiteral("linha 15: o arquivo está codificado em UTF-8, não em Windows-1252: linhas em UTF-8 lidas "
                         "como UTF-8")},
         "MARIA JOÃO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<QByteArray> linhas = inteiras;
        linhas[14] = c.linha15;
        const QString arquivo = pasta.file(QStringLiteral("ordens.OS"));
        ASSERT_TRUE(GravaArquivo(arquivo, linhas));
        const QString base = pasta.file(QStringLiteral("APL_%1.GDB").arg(&c - casos));
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QFileInfo(base).fileName()));
        const ResumoImportacaoOs r = Importa(base, arquivo, ImportacaoOsTipo::Principal);
        ASSERT_TRUE(r.Gravada()) << r.falha.toStdString();
        EXPECT_EQ(r.avisos, c.avisos);
        for (const QString& a : c.avisos) EXPECT_TRUE(r.Linhas().contains(QStringLiteral("atenção: ") + a));
        const QStringList nomes = Linhas(base, QStringLiteral("SELECT NOME FROM OS_SERVIDOR_1"));
        EXPECT_EQ(nomes, QStringList{QString::fromUtf8(c.servidor)}) << nomes.join(" / ").toStdString();
    }
}

// The hand-made file with characters the store's code page lacks ("Ω",
// "≥", an emoji) in a text of the header, of a record of the main import and
// of a field taken as it stands, written in the folder and under the name
// given, imported twice: every row stored, each such character as "?", the
// summary and the log naming the line, the column and the characters; the
// second time the file is one already imported.
void ImportaComCaracteresQueOBancoNaoGuarda(const QString& pasta, const QString& nomeArquivo) {
    QList<QByteArray> linhas = LinhasFixture(QStringLiteral("ordens_principais.OS"));
    ASSERT_EQ(linhas.size(), 44);
    // Lines in UTF-8 (read as UTF-8): the header, the record that names the
    // writer the store refused, and a field taken as it stands.
    linhas[0] = QStringLiteral("\"1000\",\"VERSAO Ω\",\"V'2\",\"15/03/2012 10:20:30\",\"12\"").toUtf8();
    linhas[2] = QStringLiteral("\"2022\",1,\"FISCALIZAÇÃO Ω≥ \U0001F600 Ω\",1,5").toUtf8();
    linhas[31] = QStringLiteral("\"2332\",77,\"PALMAS ≥\",\"TO\"").toUtf8();
    testsupport::TempFolder local;
    ASSERT_TRUE(CopiaAplicacaoModelo(local.path(), QStringLiteral("APL.GDB")));
    const QString base = local.file(QStringLiteral("APL.GDB"));
    ASSERT_TRUE(QDir(local.path()).mkpath(pasta));
    const QString arquivo = QDir(local.file(pasta)).filePath(nomeArquivo);
    // With a line that fails after them nothing is stored, nor said to be
    // stored with "?".
    QList<QByteArray> falha = linhas;
    falha << "\"2042\",5003,1,\"05/03/2012\",\"2011-01-01\",\"2011-12-31\"";
    ASSERT_TRUE(GravaArquivo(arquivo, falha));
    const ResumoImportacaoOs f1 = Importa(base, arquivo, ImportacaoOsTipo::Principal);
    EXPECT_EQ(f1.linhaFalha, 45) << f1.Linhas().join('\n').toStdString();
    EXPECT_FALSE(f1.Linhas().join('\n').contains(QStringLiteral("gravado como"))) << f1.Linhas().join('\n').toStdString();
    EXPECT_EQ(TabelasComLinhas(base), QStringList());

    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    const ResumoImportacaoOs r = Importa(base, arquivo, ImportacaoOsTipo::Principal, {}, [&](ImportacaoOs& imp) {
        imp.PastaLog = local.file(QStringLiteral("log"));
    });
    ASSERT_TRUE(r.Gravada()) << r.Linhas().join('\n').toStdString();
    // Every row of the file, as without those characters.
    EXPECT_EQ(TabelasComLinhas(base),
              QStringList({"OS_CADIMPORTA=1", "OS_TIPO_ACAO_FISCAL=1", "OS_ORDEM_DE_SERVICO_1=2", "OS_ORDEM_DE_SERVICO_2=2",
                           "OS_UNIDADESERVICO=1", "OS_SUGESTAO_FISCAL=3", "OS_SERVIDOR_1=1", "OS_CONDICAO_CONTRIB=1",
                           "OS_CONTRIB_INSCRITO_1=1", "OS_CONTRIB_INSCRITO_2=2", "OS_ROTEIRO_GRUPO_AUD=1",
                           "OS_ROTEIRO_ITEM_AUD=1", "OS_AUDITOR_1=1", "OS_AUDITOR_2=1", "OS_CONTRIB_OS=1",
                           "OS_CONTRIB_OS_ROT_SUGERIDO=1", "OS_UNIDADE=1", "OS_ACAOFISCAL_SUBTIPO=1",
                           "OS_JUSTIFICA_ROTEIRO=4", "OS_UF=1", "OS_MUNICIPIOS=1"}));
    // One "?" a character, the emoji's too; the rest of each text as it was.
    EXPECT_EQ(Linhas(base, QStringLiteral("SELECT DESCRICAO FROM OS_TIPO_ACAO_FISCAL")),
              QStringList{QStringLiteral("FISCALIZAÇÃO ?? ? ?")});
    EXPECT_EQ(Linhas(base, QStringLiteral("SELECT ARQ_VERSAO1, ARQ_VERSAO2 FROM OS_CADIMPORTA")),
              QStringList{QStringLiteral("VERSAO ?|V'2")});
    EXPECT_EQ(Linhas(base, QStringLiteral("SELECT MUNICIPIO FROM OS_SUGESTAO_FISCAL WHERE CODIGO = 77")),
              QStringList{QStringLiteral("PALMAS ?")});
    const QStringList trocas{
        nomeArquivo + QStringLiteral(": caracteres que o banco de dados não guarda, gravados como \"?\":"),
        QStringLiteral("  linha 1, campo ARQ_VERSAO1: \"Ω\" gravado como \"?\""),
        QStringLiteral("  linha 3, campo DESCRICAO: \"Ω\", \"≥\", \"\U0001F600\" gravados como \"?\""),
        QStringLiteral("  linha 32, campo MUNICIPIO: \"≥\" gravado como \"?\""),
    };
    EXPECT_EQ(r.caracteresTrocados, trocas);
    const QStringList resumo = r.Linhas();
    const qsizetype inicio = resumo.indexOf(trocas.first());
    ASSERT_GE(inicio, 0) << resumo.join('\n').toStdString();
    EXPECT_EQ(resumo.mid(inicio, trocas.size()), trocas);
    EXPECT_FALSE(resumo.join('\n').contains(QStringLiteral("parâmetro"))) << resumo.join('\n').toStdString();
    // The log keeps the characters it names.
    ASSERT_FALSE(r.arquivoLog.isEmpty());
    QFile f(r.arquivoLog);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString log = QString::fromUtf8(bytes.mid(3));
    for (const QString& l : trocas) EXPECT_TRUE(log.contains(l)) << l.toStdString();
    EXPECT_TRUE(log.contains(QDir::toNativeSeparators(arquivo))) << log.toStdString();

    // The same file again: its orders already imported, nothing written.
    const QStringList antes = TabelasComLinhas(base);
    const ResumoImportacaoOs deNovo = Importa(base, arquivo, ImportacaoOsTipo::Principal);
    EXPECT_TRUE(deNovo.nadaAImportar) << deNovo.Linhas().join('\n').toStdString();
    EXPECT_EQ(deNovo.Linhas().first(),
              QStringLiteral("nada a importar: as ordens de serviço do arquivo já foram importadas: 2 (5001, 5002)"));
    EXPECT_EQ(TabelasComLinhas(base), antes);
}

TEST_F(ImportaArquivoOs, CharactersTheStoreLacksGoInAsQuestionMarksAndTheSummaryNamesEachLineFieldAndCharacter) {
    ImportaComCaracteresQueOBancoNaoGuarda(QStringLiteral("ordens"), QStringLiteral("ordens.OS"));
}

// The same file in a folder and under a name holding those characters.
TEST_F(ImportaArquivoOs, AFileAndFolderNamedWithCharactersTheStoreLacksImportWhole) {
    ImportaComCaracteresQueOBancoNaoGuarda(QStringLiteral("pasta Ω"), QStringLiteral("ordens Ω≥.OS"));
}

// A stop asked during the cleanup of what an interrupted run left, right
// after the plain indexes of the orders table went off for its read, with no
// time left after a stop for making an index active again: every one stays
// inactive (its own two and a third a user added, so that one kept is
// followed by more than one). The import ends cancelled with nothing
// written, and its summary and log name each index kept inactive; the next
// import makes them active and stores the file.
TEST_F(ImportaArquivoOs, AStoppedCleanupNamesInTheSummaryEveryIndexItKeepsInactive) {
    Executa(banco, QStringLiteral("CREATE DESCENDING INDEX IX_OS_ORDEM_SERV1_NUMERO_DESC ON OS_ORDEM_DE_SERVICO_1 (NUMERO)"));
    const QString planos = QStringLiteral(
        "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'OS_ORDEM_DE_SERVICO_1' AND "
        "COALESCE(RDB$UNIQUE_FLAG, 0) = 0 AND RDB$FOREIGN_KEY IS NULL ORDER BY 1");
    const QStringList indices = Linhas(banco, planos);
    ASSERT_EQ(indices.size(), 3) << indices.join(' ').toStdString();
    const qint64 tempoAnterior = LimpezaImportacao::ReativaAposParada;
    LimpezaImportacao::ReativaAposParada = 0;
    struct Restaura {
        qint64 tempo;
        ~Restaura() { LimpezaImportacao::ReativaAposParada = tempo; }
    } restaura{tempoAnterior};
    const QString inativos = QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = "
                                            "'OS_ORDEM_DE_SERVICO_1' AND RDB$INDEX_INACTIVE = 1 ORDER BY 1");
    ASSERT_EQ(Linhas(banco, inativos), QStringList());
    testsupport::MarcaImportacaoMorta(Parametros(banco), QStringLiteral("OS"));

    // The first question the cleanup asks once all are off stops it.
    fb::Database olha(Parametros(banco));
    olha.Open();
    const auto desligados = [&] {
        fb::Query q(olha, &olha.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'OS_ORDEM_DE_SERVICO_1' AND "
                                "RDB$INDEX_INACTIVE = 1"));
        q.Open();
        const int n = q.Fields(0).AsInteger();
        q.Close();
        olha.DefaultTransaction().Commit();
        return n;
    };
    const QString arquivo = Fixture("ordens_principais.OS");
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal, {}, [&](ImportacaoOs& imp) {
        imp.PastaLog = pasta.file(QStringLiteral("log"));
        imp.AoPerguntarNaLimpeza = [&] {
            if (!imp.Interrompe.load() && desligados() == 3) imp.Interrompe = true;
        };
    });
    olha.Close();
    ASSERT_TRUE(r.interrompida) << r.Linhas().join('\n').toStdString();
    EXPECT_FALSE(r.Gravada());
    EXPECT_EQ(Valor(banco, QStringLiteral("SELECT COUNT(*) FROM OS_CADIMPORTA")), QStringLiteral("0"));
    ASSERT_EQ(Linhas(banco, inativos), indices);
    const QString aviso = QStringLiteral("OS_ORDEM_DE_SERVICO_1: limpeza cancelada; índices inativos mantidos até a "
                                         "próxima importação: ");
    const QStringList resumo = r.Linhas();
    EXPECT_EQ(resumo.value(0), QStringLiteral("importação cancelada: nada foi gravado"));
    // Each index kept inactive named once, whichever order the cleanup took.
    QStringList ditos;
    for (const QString& l : resumo)
        if (l.startsWith(QStringLiteral("atenção: ") + aviso))
            ditos << l.mid(QStringLiteral("atenção: ").size() + aviso.size()).split(QStringLiteral(", "));
    ditos.sort();
    EXPECT_EQ(ditos.join(QStringLiteral(", ")), indices.join(QStringLiteral(", "))) << resumo.join('\n').toStdString();
    ASSERT_FALSE(r.arquivoLog.isEmpty());
    QFile f(r.arquivoLog);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList log = text::Cp1252::decode(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(log.filter(aviso).size(), 2) << log.join('\n').toStdString();  // in the log's entries and its summary
    EXPECT_TRUE(log.contains(QStringLiteral("cancelada pelo usuário: nada foi gravado"))) << log.join('\n').toStdString();

    // The next import, not stopped, cleans up, makes them active and stores
    // the file.
    const ResumoImportacaoOs seguinte = Importa(banco, arquivo, ImportacaoOsTipo::Principal);
    EXPECT_TRUE(seguinte.Gravada()) << seguinte.Linhas().join('\n').toStdString();
    EXPECT_EQ(Linhas(banco, inativos), QStringList());
}

TEST_F(ImportaArquivoOs, FilesWithoutAnyAcceptedRecordWriteNothingAndSaySo) {
    BREVANTON_REQUIRE_CORPUS(QString());
    QStringList arquivos;
    QDirIterator it(testsupport::corpusDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) arquivos << it.next();
    arquivos.sort();
    // A file of other records only.
    const QString proprio = pasta.file(QStringLiteral("outros.OS"));
    ASSERT_TRUE(GravaArquivo(proprio, {"\"3000\",1", "", "\"2021 \",x", "10000,\"1000\""}));
    arquivos << proprio;
    ASSERT_GT(arquivos.size(), 1);
    for (const QString& a : arquivos) {
        SCOPED_TRACE(a.toStdString());
        // Read from a copy: nothing may change the original.
        const QString copia = pasta.file(QStringLiteral("copia.bin"));
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(a, copia));
        const ResumoImportacaoOs r = Importa(banco, copia, ImportacaoOsTipo::Principal);
        EXPECT_TRUE(r.semRegistros) << r.falha.toStdString();
        EXPECT_TRUE(r.falha.isEmpty()) << r.falha.toStdString();
        EXPECT_EQ(r.registrosAceitos, 0);
        EXPECT_EQ(r.Linhas().first(), QStringLiteral("o arquivo não tem nenhum registro de ordens de serviços: nada foi gravado"));
    }
    EXPECT_EQ(TabelasComLinhas(banco), QStringList());
}

}  // namespace

namespace {

// A file of orders alone: the header and one 2032 line per number.
QList<QByteArray> ArquivoDeOrdens(const QList<QByteArray>& numeros) {
    QList<QByteArray> l{"\"1000\",\"V1\",\"V2\",\"15/03/2012 10:20:30\",\"" + QByteArray::number(numeros.size()) + "\""};
    for (const QByteArray& n : numeros) l << "\"2032\"," + n + ",\"2012-03-15\",\"2011-01-01\",\"2011-12-31\",1,0";
    return l;
}

}  // namespace

TEST_F(ImportaArquivoOs, OrdersStoredBeforeAreFoundAnywhereInALongFileAndANumberBeyondTheColumnFailsAtItsLine) {
    // Three orders stored by a first import; a second file of 250 orders
    // holds them far apart, so that they fall in different look-ups, and one
    // of them again in a form of its own, which the writer compares as it
    // stands and so writes.
    const QString primeiro = pasta.file(QStringLiteral("primeiro.OS"));
    ASSERT_TRUE(GravaArquivo(primeiro, ArquivoDeOrdens({"7", "120", "249"})));
    ASSERT_TRUE(Importa(banco, primeiro, ImportacaoOsTipo::Principal, {}).Gravada());
    QList<QByteArray> numeros;
    for (int i = 1; i <= 250; ++i) numeros << QByteArray::number(i);
    numeros[200] = "#120#";
    const QString segundo = pasta.file(QStringLiteral("segundo.OS"));
    ASSERT_TRUE(GravaArquivo(segundo, ArquivoDeOrdens(numeros)));
    const ResumoImportacaoOs r = Importa(banco, segundo, ImportacaoOsTipo::Principal, {});
    ASSERT_TRUE(r.Gravada()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(r.linhasPuladas, 3);
    EXPECT_EQ(r.ordensPuladas, QStringList({"7", "120", "249"}));
    EXPECT_TRUE(r.Linhas().contains(QStringLiteral("ordens puladas: 3 (7, 120, 249)"))) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(r.linhasPorTabela.value(QStringLiteral("OS_ORDEM_DE_SERVICO_1")), 247);
    EXPECT_EQ(Valor(banco, QStringLiteral("SELECT COUNT(*) FROM OS_ORDEM_DE_SERVICO_1")), QStringLiteral("250"));

    // A number beyond the column in the middle of a long file stops the run
    // at its line, and nothing is written.
    numeros = {};
    for (int i = 1000; i < 1250; ++i) numeros << QByteArray::number(i);
    numeros[150] = "99999999999";
    const QString terceiro = pasta.file(QStringLiteral("terceiro.OS"));
    ASSERT_TRUE(GravaArquivo(terceiro, ArquivoDeOrdens(numeros)));
    const ResumoImportacaoOs f = Importa(banco, terceiro, ImportacaoOsTipo::Principal, {});
    EXPECT_FALSE(f.Gravada());
    EXPECT_TRUE(f.falha.startsWith(QStringLiteral("erro em TFrImportaOs::AtribuiOrdemDeServico1 --> Parâmetro 2: número "
                                                  "fora do alcance")))
        << f.falha.toStdString();
    EXPECT_EQ(f.linhaFalha, 152);
    EXPECT_EQ(Valor(banco, QStringLiteral("SELECT COUNT(*) FROM OS_ORDEM_DE_SERVICO_1")), QStringLiteral("250"));

    // And so does the first of numbers in turn that passes the column's
    // greatest.
    numeros = {};
    for (qint64 n = 2147483600; n < 2147483700; ++n) numeros << QByteArray::number(n);
    const QString quarto = pasta.file(QStringLiteral("quarto.OS"));
    ASSERT_TRUE(GravaArquivo(quarto, ArquivoDeOrdens(numeros)));
    const ResumoImportacaoOs g = Importa(banco, quarto, ImportacaoOsTipo::Principal, {});
    EXPECT_FALSE(g.Gravada());
    EXPECT_TRUE(g.falha.startsWith(QStringLiteral("erro em TFrImportaOs::AtribuiOrdemDeServico1 --> Parâmetro 2: número "
                                                  "fora do alcance")))
        << g.falha.toStdString();
    EXPECT_EQ(g.linhaFalha, 50);
    EXPECT_EQ(Valor(banco, QStringLiteral("SELECT COUNT(*) FROM OS_ORDEM_DE_SERVICO_1")), QStringLiteral("250"));
}


// A file of many orders imported again: every line of them skipped, the
// summary saying how many and naming the first few, and the stored numbers
// learnt by one read of the table, no range of its index walked (a dead
// run's keys left there would be met by every range that covers them).
TEST_F(ImportaArquivoOs, TheSameFileAgainSkipsEveryOrderNamesAFewAndReadsTheStoredNumbersWithoutTheIndex) {
    CriaChavesDoPrograma(banco);
    QList<QByteArray> linhas{"\"1000\",\"V1\",\"V2\",\"15/03/2012 10:20:30\",\"50\""};
    for (int n = 101; n <= 125; ++n) {
        const QByteArray os = QByteArray::number(n);
        linhas << "\"2032\"," + os + ",\"2012-03-15\",\"2011-01-01\",\"2011-12-31\",1,0"
               << "\"2042\"," + os + ",3,\"2012-03-15\",\"2011-01-01\",\"2011-12-31\"";
    }
    const QString arquivo = pasta.file(QStringLiteral("ordens.OS"));
    ASSERT_TRUE(GravaArquivo(arquivo, linhas));
    const ResumoImportacaoOs primeira = Importa(banco, arquivo, ImportacaoOsTipo::Principal);
    ASSERT_TRUE(primeira.Gravada()) << primeira.Linhas().join('\n').toStdString();
    const QStringList antes = TabelasComLinhas(banco);

    // The orders table as the run has read it by the time it reads the
    // file's first line: through an index, and in its natural order.
    qint64 peloIndice = -1, naturais = -1;
    const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal, {}, [&](ImportacaoOs& imp) {
        imp.AoLerLinha = [&](int linha) {
            if (linha != 1) return;
            const QStringList l = Linhas(
                banco, QStringLiteral(
                           "SELECT COALESCE(SUM(R.MON$RECORD_IDX_READS), 0), COALESCE(SUM(R.MON$RECORD_SEQ_READS), 0) "
                           "FROM MON$TABLE_STATS T JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                           "JOIN MON$ATTACHMENTS A ON A.MON$STAT_ID = T.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID <> "
                           "CURRENT_CONNECTION AND T.MON$TABLE_NAME = 'OS_ORDEM_DE_SERVICO_1'"));
            const QStringList c = l.value(0).split(QLatin1Char('|'));
            peloIndice = c.value(0).toLongLong();
            naturais = c.value(1).toLongLong();
        };
    });
    EXPECT_TRUE(r.nadaAImportar) << r.Linhas().join('\n').toStdString();
    EXPECT_FALSE(r.Gravada());
    EXPECT_EQ(TabelasComLinhas(banco), antes);
    EXPECT_EQ(r.linhasPuladas, 50);
    QStringList todas;
    for (int n = 101; n <= 125; ++n) todas << QString::number(n);
    EXPECT_EQ(r.ordensPuladas, todas);
    EXPECT_EQ(r.Linhas().first(),
              QStringLiteral("nada a importar: as ordens de serviço do arquivo já foram importadas: 25 (101, 102, 103, "
                             "104, 105, 106, 107, 108, 109, 110 e mais 15)"));
    EXPECT_EQ(peloIndice, 0);
    EXPECT_GE(naturais, 25);
}

// An order the unique key refuses is said with its number and its lines, in
// the system's words: twice in the file, or stored before and written again
// in another form of its number; nothing is written.
TEST_F(ImportaArquivoOs, AnOrderTwiceInTheFileOrAlreadyStoredUnderAnotherFormIsNamedWithItsLines) {
    CriaChavesDoPrograma(banco);
    const QString primeiro = pasta.file(QStringLiteral("primeiro.OS"));
    ASSERT_TRUE(GravaArquivo(primeiro, ArquivoDeOrdens({"7"})));
    ASSERT_TRUE(Importa(banco, primeiro, ImportacaoOsTipo::Principal).Gravada());
    const QStringList antes = TabelasComLinhas(banco);
    struct Caso {
        const char* nome;
        QList<QByteArray> numeros;
        int linha;
        QString falha;
    };
    const Caso casos[] = {
        {"twice in the file", {"5001", "5002", "5003", "5001", "5004"}, 5,
         QStringLiteral("erro em TFrImportaOs::AtribuiOrdemDeServico1 --> a ordem de serviço 5001 está duas vezes no "
                        "arquivo, nas linhas 2 e 5")},
        {"twice in the file, the second in another form", {"5001", "5002", "#5002#"}, 4,
         QStringLiteral("erro em TFrImportaOs::AtribuiOrdemDeServico1 --> a ordem de serviço 5002 está duas vezes no "
                        "arquivo, nas linhas 3 e 4")},
        {"stored before, written in another form", {"5001", "#7#"}, 3,
         QStringLiteral("erro em TFrImportaOs::AtribuiOrdemDeServico1 --> a ordem de serviço 7 da linha 3 já está "
                        "gravada")},
        {"stored before, skipped, then written in another form", {"7", "5001", "#7#"}, 4,
         QStringLiteral("erro em TFrImportaOs::AtribuiOrdemDeServico1 --> a ordem de serviço 7 da linha 4 já está "
                        "gravada")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = pasta.file(QStringLiteral("duas.OS"));
        ASSERT_TRUE(GravaArquivo(arquivo, ArquivoDeOrdens(c.numeros)));
        const ResumoImportacaoOs r = Importa(banco, arquivo, ImportacaoOsTipo::Principal);
        EXPECT_FALSE(r.Gravada());
        EXPECT_EQ(r.falha, c.falha);
        EXPECT_EQ(r.linhaFalha, c.linha);
        EXPECT_EQ(r.Linhas().mid(0, 2),
                  QStringList({QStringLiteral("importação interrompida na linha %1: nada foi gravado").arg(c.linha), c.falha}));
        EXPECT_EQ(TabelasComLinhas(banco), antes);
    }
}

// The run's own page cache: the engine's for a small file, a page for every
// 8 KB of a larger one up to the cleanup's, and the cleanup's after a dead
// run whatever the file.
TEST(PaginasDaGravacaoOs, TheEnginesForASmallFileGrowingWithTheFileUpToTheCleanupsAndTheCleanupsAfterADeadRun) {
    struct Caso {
        qint64 bytes;
        bool aposMorta;
        int paginas;
    };
    const int cheio = ReservaImportacao::PaginasDoCache;
    for (const Caso& c : {Caso{0, false, 0}, Caso{256 * 8192, false, 0}, Caso{257 * 8192, false, 257},
                          Caso{100'000'000, false, 12207}, Caso{qint64(cheio) * 8192, false, cheio},
                          Caso{511'200'000, false, cheio}, Caso{0, true, cheio}, Caso{257 * 8192, true, cheio}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ImportacaoOs::PaginasDaGravacao(c.bytes, c.aposMorta), c.paginas);
    }
}
