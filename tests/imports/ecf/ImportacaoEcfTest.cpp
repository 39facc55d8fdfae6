// The import of ECF memory dumps into a real store: the corpus dump with its
// rows and links checked against values read by hand from its lines, the
// same dump again and two overlapping parts of it, small hand-made dumps for the failing lines, the
// missing parents, equal details counted and replacements re-linking details, the files of other kinds, the run in a thread of its own
// with its cancel, and the number rule of the values bound.

#include "CancelaNaJanelaAguarde.h"
#include "DetalhesSemPaiEcf.h"
#include "GravacaoAberta.h"
#include "TestSupport.h"
#include "common/ReservaImportacao.h"
#include "common/TFrMensOutros.h"
#include "fb/Query.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/LeituraEcf.h"
#include "imports/ecf/RegistrosEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "records/TParamImporta.h"
#include "text/Cp1252.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

const QString kCnpj = QStringLiteral("18219329000103");

template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

// The first row of a select, each column as text ("<null>" for NULL).
QStringList Linha(fb::Database& db, const QString& sql) {
    fb::Query q(db);
    q.setSql(sql);
    q.Open();
    QStringList l;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i) l << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
    q.Close();
    return l;
}

int Conta(fb::Database& db, const QString& sql) { return Linha(db, sql).value(0).toInt(); }

int Linhas(fb::Database& db, const QString& tabela) { return Conta(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabela); }

// A store of its own in a temporary folder, for the audited taxpayer.
class ImportacaoEcfTest : public ::testing::Test {
protected:
    void SetUp() override {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = pasta.path();
        VarDbImpEcf.arquivo = QStringLiteral("ECF.FDB");
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.cnpj = kCnpj;
        ASSERT_TRUE(dm.AbreBancoDeDados());
        dialogos.clear();  // the store's creation says so
    }
    void TearDown() override { dm.FechaBancoDeDados(); }

    // The corpus dump copied into the folder.
    QString Corpus(const QString& nome = QStringLiteral("01_arquivo.tdm")) {
        const QString destino = pasta.file(nome);
        QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), destino);
        return destino;
    }

    QString Dump(const char* nome, const QList<QByteArray>& linhas) {
        const QString caminho = pasta.file(QString::fromLatin1(nome));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) return {};
        for (const QByteArray& l : linhas) f.write(l + "\r\n");
        return caminho;
    }

    int Tabela(const char* t) { return Linhas(dm.db, QString::fromLatin1(t)); }

    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Tdmecf dm;
};

// Lines of the corpus dump's layout, the ECF's fields at their places.
const QByteArray kFab = "BE050775600700016162 MP-2100 TH FI       ";
QByteArray E02(const char* cnpj = "18219329000103") {
    return (QByteArray("E02") + kFab + QByteArray(cnpj).leftJustified(14, ' ') + "0621400540037 " +
            QByteArray("EMPRESA DE TESTE DE DESENV LTDA").leftJustified(40, ' '))
        .leftJustified(272, ' ');
}
// A reduction Z: CRZ, movement date and gross sales of the day.
QByteArray E12(const char* crz, const char* data = "20150401", const char* venda = "00000000861482") {
    return QByteArray("E12") + kFab + "01" + crz + "027746000003" + data + "20150401" + "190256" + venda + "S";
}
QByteArray E13(const char* crz, const char* totalizador, const char* valor) {
    return QByteArray("E13") + kFab + "01" + crz + QByteArray(totalizador).leftJustified(7, ' ') + valor;
}

}  // namespace

TEST_F(ImportacaoEcfTest, TheCorpusDumpIsStoredWholeWithEveryDetailLinkedToItsParent) {
    const QString arquivo = Corpus();
    QLabel rotulo;
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo, &rotulo)) << dm.Log.join(u'\n').toStdString();
    EXPECT_EQ(rotulo.text(), QStringLiteral("888"));
    EXPECT_TRUE(dialogos.shown().isEmpty()) << "nothing is shown while importing";

    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(r.linhas, 888);
    EXPECT_EQ(r.semTipo, 1) << "the EAD signature line";
    EXPECT_EQ(r.falhas, 0) << r.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(r.semPai, 0);

    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT NOME, CNPJ, INSCESTAD, DESCRICAO, ARQUIVO FROM A100_CADIMPORTA")),
              (QStringList{QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA"), kCnpj, QStringLiteral("0621400540037"),
                           QStringLiteral("DESCRICAO A DEFINIR"), arquivo}));
    EXPECT_EQ(dm.CodigoImportacao, Linha(dm.db, QStringLiteral("SELECT CODIGO FROM A100_CADIMPORTA")).value(0));

    const std::pair<const char*, int> contagens[] = {
        {"A100_CADIMPORTA", 1}, {"A101_REGE01", 1}, {"A102_REGE02", 1}, {"A103_REGE03", 0}, {"A104_REGE04", 0},
        {"A105_REGE05", 1},     {"A106_REGE06", 1}, {"A107_REGE07", 2}, {"A108_REGE08", 1}, {"A109_REGE09", 3},
        {"A110_REGE10", 0},     {"A111_REGE11", 1}, {"A112_REGE12", 20}, {"A113_REGE13", 40}, {"A114_REGE14", 136},
        {"A115_REGE15", 259},   {"A116_REGE16", 103}, {"A117_REGE17", 40}, {"A118_REGE18", 140},
        {"A119_REGE19", 0},     {"A120_REGE20", 0}, {"A121_REGE21", 138},
    };
    for (const auto& [tabela, n] : contagens) EXPECT_EQ(Tabela(tabela), n) << tabela;
    for (const char* t : {"A113_REGE13", "A117_REGE17", "A118_REGE18"})
        EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODREDZ = 0").arg(QLatin1String(t))), 0) << t;
    for (const char* t : {"A115_REGE15", "A121_REGE21"})
        EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODCUPOM = 0").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 WHERE CODIGOIMP <> ") + dm.CodigoImportacao), 0);

    // Reduction 2017 of line 12, read by hand: COO 027746, CRO 000003,
    // 20150401, 190256, 00000000861482; its partial totalizers of lines 32
    // and 33.
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT CAST(COO AS INTEGER), CAST(CRO AS INTEGER), "
                                          "CAST(DATAMOVIM AS VARCHAR(10)), SUBSTRING(CAST(HORAEMISSAO AS VARCHAR(13)) FROM 1 FOR 8), "
                                          "CAST(VENDABRUDIA AS BIGINT), TRIM(NUMFAB) FROM A112_REGE12 WHERE CRZ = 2017")),
              (QStringList{"27746", "3", "2015-04-01", "19:02:56", "861482", "BE050775600700016162"}));
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(TRIM(D.TOTPARCIAL) || '=' || CAST(D.VLRACUMULADO AS BIGINT), ' ') "
                                          "FROM (SELECT * FROM A113_REGE13 ORDER BY CODIGO) D "
                                          "JOIN A112_REGE12 Z ON Z.CODIGO = D.CODREDZ WHERE Z.CRZ = 2017")),
              QStringList{"DT=13450 01T1800=848032"});
    // Coupon 017250 of line 74 (net total 121600) with its items of lines
    // 210 and 211 and its payment of line 752.
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT CAST(COO AS INTEGER), CAST(TOTLIQUIDO AS BIGINT), "
                                          "CAST(DATAINIEMISSAO AS VARCHAR(10)) FROM A114_REGE14 WHERE NUMDOCTO = '017250'")),
              (QStringList{"27737", "121600", "2015-04-01"}));
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(I.VLRTOTLIQ AS BIGINT) || '/' || CAST(I.DESCITEM AS BIGINT), ' ') "
                                          "FROM (SELECT * FROM A115_REGE15 ORDER BY CODIGO) I "
                                          "JOIN A114_REGE14 C ON C.CODIGO = I.CODCUPOM WHERE C.NUMDOCTO = '017250'")),
              QStringList{"56277/0 65323/7034"});
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT TRIM(P.MEIOPAGTO), CAST(P.VLRPAGO AS BIGINT) FROM A121_REGE21 P "
                                          "JOIN A114_REGE14 C ON C.CODIGO = P.CODCUPOM WHERE C.NUMDOCTO = '017250'")),
              (QStringList{"Dinheiro", "121600"}));
    // The documents' kind and end of issue: line 469 "RG20150401085834".
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A116_REGE16 WHERE DENOMINA = 'RZ'")), 20);
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT DENOMINA, CAST(DATAFIMEMISSAO AS VARCHAR(10)), "
                                          "SUBSTRING(CAST(HORAFIMEMISSAO AS VARCHAR(13)) FROM 1 FOR 8) FROM A116_REGE16 WHERE COO = 27734")),
              (QStringList{"RG", "2015-04-01", "08:58:34"}));
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A116_REGE16 WHERE DENOMINA IS NULL OR DATAFIMEMISSAO IS NULL")), 0);
    // E02 values trimmed; no row has CONTROLE set.
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT NOME, INSCESTAD, CNPJUSUARIO FROM A102_REGE02")),
              (QStringList{"EMPRESA DE TESTE DE DESENV LTDA", "0621400540037", "18219329000103"}));
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A114_REGE14 WHERE CONTROLE IS NOT NULL")), 0);

    // The log names the file, the taxpayer and the rows per table.
    EXPECT_TRUE(dm.Log.contains(QStringLiteral("arquivo: ") + arquivo));
    EXPECT_TRUE(dm.Log.contains(QStringLiteral("A115_REGE15: 259 linhas gravadas")));
    EXPECT_TRUE(dm.Log.contains(QStringLiteral("linha 888: sem tipo de registro (EAD)")));
}

namespace {

// What the store holds, keys and batches aside: the rows of every record
// table, the totals of the amounts, and how many details are linked to a
// parent of their own counter (and how many to none).
QStringList Retrato(fb::Database& db) {
    QStringList r;
    for (const QString& t : Tdmecf::Tabelas())
        if (t != QLatin1String("A100_CADIMPORTA")) r << t + u'=' + QString::number(Linhas(db, t));
    for (const char* sql :
         {"SELECT SUM(VENDABRUDIA) FROM A112_REGE12", "SELECT SUM(VLRACUMULADO) FROM A113_REGE13",
          "SELECT SUM(TOTLIQUIDO) FROM A114_REGE14", "SELECT SUM(VLRTOTLIQ) FROM A115_REGE15",
          "SELECT SUM(VLRACUMULADO) FROM A117_REGE17", "SELECT SUM(VLRACUMULADO) FROM A118_REGE18",
          "SELECT SUM(VLRPAGO) FROM A121_REGE21",
          "SELECT COUNT(*) FROM A113_REGE13 D JOIN A112_REGE12 Z ON Z.CODIGO = D.CODREDZ AND Z.CRZ = D.CRZ",
          "SELECT COUNT(*) FROM A118_REGE18 D JOIN A112_REGE12 Z ON Z.CODIGO = D.CODREDZ AND Z.CRZ = D.CRZ",
          "SELECT COUNT(*) FROM A115_REGE15 I JOIN A114_REGE14 C ON C.CODIGO = I.CODCUPOM AND C.COO = I.COO",
          "SELECT COUNT(*) FROM A121_REGE21 P JOIN A114_REGE14 C ON C.CODIGO = P.CODCUPOM AND C.COO = P.COO",
          "SELECT COUNT(*) FROM A115_REGE15 WHERE CODCUPOM = 0"})
        r << QString::fromLatin1(sql) + u'=' + Linha(db, QString::fromLatin1(sql)).value(0);
    return r;
}

// The corpus dump's lines, without their line ends.
QList<QByteArray> LinhasCorpus() {
    QFile f(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> l;
    for (QByteArray x : f.readAll().split('\n')) {
        while (x.endsWith('\r')) x.chop(1);
        l << x;
    }
    while (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

// The line with its characters from position `posicao` (from 1) replaced.
QByteArray Troca(QByteArray linha, int posicao, const QByteArray& texto) {
    return linha.replace(posicao - 1, texto.size(), texto);
}

}  // namespace

namespace {

// The line ends a dump's lines are written with: one end for all, or CR,
// LF and CR LF taking turns.
struct FinsDeLinha {
    const char* nome;
    QList<QByteArray> fins;
};

const FinsDeLinha kFinsDeLinha[] = {
    {"cr", {"\r"}},
    {"lf", {"\n"}},
    {"mistura", {"\n", "\r", "\r\n"}},
};

QByteArray ComFins(const QList<QByteArray>& linhas, const QList<QByteArray>& fins) {
    QByteArray t;
    for (qsizetype i = 0; i < linhas.size(); ++i) t += linhas.at(i) + fins.at(i % fins.size());
    return t;
}

class ImportacaoEcfFinsDeLinha : public ImportacaoEcfTest, public ::testing::WithParamInterface<FinsDeLinha> {};

}  // namespace

// The corpus dump written again with other line ends stores the same rows as
// the dump itself: every line read as one line.
TEST_P(ImportacaoEcfFinsDeLinha, TheCorpusDumpStoresTheSameRowsWhateverEndsItsLines) {
    const QList<QByteArray> linhas = LinhasCorpus();
    ASSERT_EQ(linhas.size(), 888);
    const QString arquivo = pasta.file(QStringLiteral("fins.tdm"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ComFins(linhas, GetParam().fins));
    }
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo)) << dm.Log.join(u'\n').toStdString();
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(r.TextoSituacao(), QStringLiteral("arquivo importado"));
    EXPECT_EQ(r.linhas, 888);
    EXPECT_EQ(r.semTipo, 1);
    EXPECT_EQ(r.falhas, 0) << r.ocorrencias.join(u'\n').toStdString();
    const std::pair<const char*, int> contagens[] = {
        {"A102_REGE02", 1},   {"A112_REGE12", 20},  {"A113_REGE13", 40},  {"A114_REGE14", 136},
        {"A115_REGE15", 259}, {"A116_REGE16", 103}, {"A117_REGE17", 40},  {"A118_REGE18", 140},
        {"A121_REGE21", 138},
    };
    for (const auto& [tabela, n] : contagens) EXPECT_EQ(Tabela(tabela), n) << tabela;
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 WHERE CODCUPOM = 0")), 0);
}

INSTANTIATE_TEST_SUITE_P(Fins, ImportacaoEcfFinsDeLinha, ::testing::ValuesIn(kFinsDeLinha),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImportacaoEcfTest, TheSameDumpImportedAgainIsRefusedOrReplacedAndLeavesEveryTableAsOneImportDoes) {
    const QString primeiro = Corpus();
    ASSERT_TRUE(dm.AbreTdmEcfTxt(primeiro));
    const QStringList umaVez = Retrato(dm.db);

    // Another copy of the file: named with the earlier file and refused.
    const QString copia = Corpus(QStringLiteral("copia.tdm"));
    EXPECT_EQ(ImportacaoEcf::JaImportado(dm.db, dm.tr, copia), primeiro);
    EXPECT_FALSE(dm.AbreTdmEcfTxt(copia));
    EXPECT_EQ(dm.UltimoResultado.situacao, ecf::SituacaoEcf::Recusado);
    EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::JaImportado);
    EXPECT_EQ(dm.UltimoResultado.motivo,
              QStringLiteral("arquivo já importado (cada linha do arquivo já gravada, tantas vezes quantas ele a traz) "
                             "do arquivo ") +
                  primeiro);
    EXPECT_EQ(Retrato(dm.db), umaVez);
    EXPECT_EQ(Tabela("A100_CADIMPORTA"), 1);

    // Replaced when asked: the earlier import goes, the file is there once.
    dm.FechaBancoDeDados();
    ImportacaoEcf imp(dm.ParametrosConexao(), {copia}, kCnpj);
    imp.Substitui.insert(copia);
    imp.Executa();
    ASSERT_EQ(imp.Resultados.size(), 1);
    EXPECT_EQ(imp.Resultados[0].situacao, ecf::SituacaoEcf::Importado) << imp.Log.join(u'\n').toStdString();
    EXPECT_NE(imp.Resultados[0].substituida, 0);
    EXPECT_TRUE(imp.Log.contains(QStringLiteral("arquivos importados de novo, substituindo a importação anterior: 1")));
    fb::Database d(dm.ParametrosConexao());
    d.Open();
    EXPECT_EQ(Retrato(d), umaVez);
    EXPECT_EQ(Linha(d, QStringLiteral("SELECT LIST(ARQUIVO) FROM A100_CADIMPORTA")), QStringList{copia});
    EXPECT_EQ(Conta(d, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 I JOIN A100_CADIMPORTA A ON A.CODIGO = I.CODIGOIMP")),
              259);
    d.Close();
}

// Once the whole dump is stored, a dump of its lines is the same file
// whichever they are, cut mid-line or not, and is refused in words that say
// why; one line it does not hold is enough to import it.
TEST_F(ImportacaoEcfTest, ADumpOfLinesAllStoredIsRefusedSayingSoAndOneOtherLineImportsIt) {
    const QList<QByteArray> linhas = LinhasCorpus();
    ASSERT_EQ(linhas.size(), 888);
    ASSERT_TRUE(linhas.at(247).startsWith("E15") && linhas.at(300).startsWith("E15"));
    const QString inteira = Corpus();
    ASSERT_TRUE(dm.AbreTdmEcfTxt(inteira));
    const QStringList umaVez = Retrato(dm.db);
    const QString motivo =
        QStringLiteral("arquivo já importado (cada linha do arquivo já gravada, tantas vezes quantas ele a traz) do arquivo ") +
        inteira;
    // Item 41 with another amount (VLRTOTLIQ, positions 210 to 223).
    const QByteArray outroValor = Troca(linhas.at(247), 210, "00000000099999");
    ASSERT_NE(outroValor, linhas.at(247));
    struct Caso {
        const char* nome;
        QList<QByteArray> linhas;
        QByteArray fim;  // written after the lines, without a line end
        bool recusado;
    };
    const Caso casos[] = {
        {"cut in its 248th line", linhas.mid(0, 247), linhas.at(247).left(100), true},
        {"its first 400 lines", linhas.mid(0, 400), {}, true},
        {"the equipment's lines and lines 301 to 400", linhas.mid(0, 11) + linhas.mid(300, 100), {}, true},
        {"an item twice", linhas.mid(0, 248) + linhas.mid(247, 1), {}, false},
        {"an item of another amount", linhas.mid(0, 247) + QList<QByteArray>{outroValor}, {}, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString arquivo = pasta.file(QStringLiteral("parte%1.tdm").arg(++n));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            for (const QByteArray& l : c.linhas) f.write(l + "\r\n");
            f.write(c.fim);
        }
        EXPECT_EQ(ImportacaoEcf::JaImportado(dm.db, dm.tr, arquivo), c.recusado ? inteira : QString()) << c.nome;
        EXPECT_EQ(dm.AbreTdmEcfTxt(arquivo), !c.recusado) << c.nome;
        if (c.recusado) {
            EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::JaImportado) << c.nome;
            EXPECT_EQ(dm.UltimoResultado.motivo, motivo) << c.nome;
            EXPECT_EQ(Retrato(dm.db), umaVez) << c.nome;
        } else {
            EXPECT_EQ(dm.UltimoResultado.linhasPorTabela.value(QStringLiteral("A115_REGE15")), 1) << c.nome;
            dm.ApagaDadosAtuais();
            ASSERT_TRUE(dm.AbreTdmEcfTxt(inteira)) << c.nome;
        }
    }
}

TEST_F(ImportacaoEcfTest, TwoOverlappingDumpsOfOneEcfStoreEachFactOnceWithItsLinks) {
    const QList<QByteArray> linhas = LinhasCorpus();
    ASSERT_EQ(linhas.size(), 888);
    ASSERT_TRUE(linhas.at(10).startsWith("E11") && linhas.at(11).startsWith("E12"));
    // The whole dump once: what the two must leave.
    ASSERT_TRUE(dm.AbreTdmEcfTxt(Corpus()));
    const QStringList inteiro = Retrato(dm.db);
    dm.ApagaDadosAtuais();

    // The first: the equipment's records, the reductions, the coupons and
    // the items up to line 400. The second: the same equipment's records,
    // then from line 301 to the end: items whose coupons, and totalizers and
    // payments whose reductions, are in the first only.
    const QString a = Dump("a.tdm", linhas.mid(0, 400));
    const QString b = Dump("b.tdm", linhas.mid(0, 11) + linhas.mid(300));
    ASSERT_TRUE(dm.AbreTdmEcfTxt(a)) << dm.Log.join(u'\n').toStdString();
    ASSERT_TRUE(dm.AbreTdmEcfTxt(b)) << dm.Log.join(u'\n').toStdString();
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(Retrato(dm.db), inteiro);
    EXPECT_EQ(r.semPai, 0) << r.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(r.falhas, 0);
    // Skipped: the eleven equipment lines and the hundred items both hold.
    int ignoradas = 0;
    for (int n : r.duplicadas) ignoradas += n;
    EXPECT_EQ(ignoradas, 111);
    EXPECT_EQ(r.duplicadas.value(QStringLiteral("A115_REGE15")), 100);
    EXPECT_EQ(r.duplicadas.value(QStringLiteral("A101_REGE01")), 1);
    EXPECT_TRUE(r.ocorrencias.contains(QStringLiteral("linha 12 (E15): ignorada: registro igual já importado do arquivo ") + a))
        << r.ocorrencias.mid(0, 15).join(u'\n').toStdString();
    EXPECT_TRUE(dm.Log.contains(QStringLiteral("A115_REGE15: 100 linhas já importadas, ignoradas")));

    // Either file again is the same file.
    EXPECT_FALSE(dm.AbreTdmEcfTxt(b));
    EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::JaImportado);
    EXPECT_EQ(Retrato(dm.db), inteiro);
}

namespace {

// Coupon 017250 of the corpus dump (line 74), its two items (lines 210 and
// 211) and its payment (line 752); all empty when the dump is not as read.
struct CupomDoCorpus {
    QByteArray e14, e15, e15b, e21;
    CupomDoCorpus() {
        const QList<QByteArray> l = LinhasCorpus();
        if (l.size() != 888 || !l.at(73).startsWith("E14") || !l.at(209).startsWith("E15") || !l.at(210).startsWith("E15") ||
            !l.at(751).startsWith("E21"))
            return;
        e14 = l.at(73), e15 = l.at(209), e15b = l.at(210), e21 = l.at(751);
    }
};

// The details whose link names no row, read on db.
int DetalhesSemPai(fb::Database& db) {
    return ContaDetalhesSemPai([&db](const QString& sql) { return Conta(db, sql); });
}

}  // namespace

TEST_F(ImportacaoEcfTest, ADumpCutMidLineAndThenTheWholeDumpStoreEveryItemAndPaymentOnce) {
    const QList<QByteArray> linhas = LinhasCorpus();
    ASSERT_EQ(linhas.size(), 888);
    ASSERT_TRUE(dm.AbreTdmEcfTxt(Corpus()));
    const QStringList inteiro = Retrato(dm.db);
    dm.ApagaDadosAtuais();

    // The dump as a copy killed while writing its 41st item leaves it.
    ASSERT_TRUE(linhas.at(247).startsWith("E15"));
    const QString cortado = pasta.file(QStringLiteral("cortado.tdm"));
    {
        QFile f(cortado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 247; ++i) f.write(linhas.at(i) + "\r\n");
        f.write(linhas.at(247).left(100));
    }
    ASSERT_TRUE(dm.AbreTdmEcfTxt(cortado)) << dm.Log.join(u'\n').toStdString();
    EXPECT_EQ(dm.UltimoResultado.linhasPorTabela.value(QStringLiteral("A115_REGE15")), 40);
    EXPECT_EQ(dm.UltimoResultado.falhas, 1);
    EXPECT_TRUE(dm.UltimoResultado.ocorrencias.filter(QStringLiteral("linha 248 (E15): não gravada: linha de 100 caracteres"))
                    .value(0)
                    .endsWith(QStringLiteral("arquivo cortado?")))
        << dm.UltimoResultado.ocorrencias.join(u'\n').toStdString();
    EXPECT_TRUE(dm.Log.contains(QStringLiteral("linha 248: última linha sem fim de linha: o arquivo pode estar cortado")))
        << dm.Log.join(u'\n').toStdString();

    // The whole dump next: the coupons and reductions are there, each
    // detail the cut one did not store is stored, linked to its parent.
    const QString inteira = Corpus();
    ASSERT_TRUE(dm.AbreTdmEcfTxt(inteira)) << dm.Log.join(u'\n').toStdString();
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(r.linhasPorTabela.value(QStringLiteral("A115_REGE15")), 219);
    EXPECT_EQ(r.linhasPorTabela.value(QStringLiteral("A121_REGE21")), 138);
    EXPECT_EQ(r.duplicadas.value(QStringLiteral("A115_REGE15")), 40);
    EXPECT_EQ(r.duplicadas.value(QStringLiteral("A113_REGE13")), 40);
    EXPECT_EQ(r.semPai, 0);
    EXPECT_TRUE(r.ocorrencias.filter(QStringLiteral("detalhe d")).isEmpty()) << r.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(Retrato(dm.db), inteiro);
    EXPECT_EQ(DetalhesSemPai(dm.db), 0);

    // Once more: the same file, refused; nothing changes.
    EXPECT_FALSE(dm.AbreTdmEcfTxt(Corpus(QStringLiteral("de_novo.tdm"))));
    EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::JaImportado);
    EXPECT_EQ(Retrato(dm.db), inteiro);
}

TEST_F(ImportacaoEcfTest, ReplacingADumpAnOverlappingOneBuiltOnLinksItsDetailsToTheNewRowsOrIsRefused) {
    const QList<QByteArray> linhas = LinhasCorpus();
    ASSERT_EQ(linhas.size(), 888);
    ASSERT_TRUE(dm.AbreTdmEcfTxt(Corpus()));
    const QStringList inteiro = Retrato(dm.db);
    dm.ApagaDadosAtuais();

    // a: up to line 400; b: the equipment, then from line 301: items,
    // totalizers and payments whose coupons and reductions are a's.
    const QString a = Dump("a.tdm", linhas.mid(0, 400));
    const QString b = Dump("b.tdm", linhas.mid(0, 11) + linhas.mid(300));
    ASSERT_TRUE(dm.AbreTdmEcfTxt(a));
    ASSERT_TRUE(dm.AbreTdmEcfTxt(b));
    ASSERT_EQ(Retrato(dm.db), inteiro);
    // The details b stored: those whose parents are a's.
    int deB = 0;
    for (const char* t : {"A113_REGE13", "A115_REGE15", "A117_REGE17", "A118_REGE18", "A121_REGE21"})
        deB += Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGOIMP = %2").arg(QLatin1String(t), dm.CodigoImportacao));
    ASSERT_GT(deB, 0);
    dm.FechaBancoDeDados();

    // A copy of a with its coupons left out: the same file (same first and
    // last record), but b's items and payments would lose their coupons.
    QList<QByteArray> semCupons;
    for (const QByteArray& l : linhas.mid(0, 400))
        if (!l.startsWith("E14")) semCupons << l;
    const QString aSemCupons = Dump("a_sem_cupons.tdm", semCupons);
    {
        ImportacaoEcf imp(dm.ParametrosConexao(), {aSemCupons}, kCnpj);
        imp.Substitui.insert(aSemCupons);
        imp.Executa();
        ASSERT_EQ(imp.Resultados.size(), 1);
        EXPECT_EQ(imp.Resultados[0].situacao, ecf::SituacaoEcf::Recusado) << imp.Log.join(u'\n').toStdString();
        EXPECT_EQ(imp.Resultados[0].motivo,
                  QStringLiteral("a importação anterior deste arquivo não pode ser substituída: detalhes de outras importações "
                                 "ficariam sem o registro principal, que este arquivo não traz: ") + b);
        fb::Database d(dm.ParametrosConexao());
        d.Open();
        EXPECT_EQ(Retrato(d), inteiro) << "a refused replacement leaves the earlier import";
        EXPECT_EQ(Linha(d, QStringLiteral("SELECT LIST(ARQUIVO, ' ') FROM (SELECT ARQUIVO FROM A100_CADIMPORTA ORDER BY CODIGO)")),
                  QStringList{a + u' ' + b});
        d.Close();
    }

    // a itself again, replacing: b's details follow a's new rows.
    ImportacaoEcf imp(dm.ParametrosConexao(), {a}, kCnpj);
    imp.Substitui.insert(a);
    imp.Executa();
    ASSERT_EQ(imp.Resultados.size(), 1);
    const ecf::ResultadoEcf& r = imp.Resultados[0];
    EXPECT_EQ(r.situacao, ecf::SituacaoEcf::Importado) << imp.Log.join(u'\n').toStdString();
    EXPECT_NE(r.substituida, 0);
    EXPECT_EQ(r.religados, deB);
    EXPECT_TRUE(r.ocorrencias.contains(QStringLiteral("%1 detalhes de outras importações ligados aos registros deste arquivo").arg(deB)));
    fb::Database d(dm.ParametrosConexao());
    d.Open();
    EXPECT_EQ(DetalhesSemPai(d), 0);
    EXPECT_EQ(Retrato(d), inteiro);
    d.Close();
}

TEST_F(ImportacaoEcfTest, ACouponOfASecondEcfWithACooTheFirstUsedIsStoredWithItsItems) {
    const CupomDoCorpus c;
    ASSERT_FALSE(c.e14.isEmpty());
    // The same lines under another fabrication number (positions 4-23).
    auto outro = [](const QByteArray& l) { return Troca(l, 4, "BE050775600700099999"); };
    const QString primeiro = Dump("ecf1.tdm", {E02(), c.e14, c.e15, c.e15b, c.e21});
    const QString segundo = Dump("ecf2.tdm", {outro(E02()), outro(c.e14), outro(c.e15), outro(c.e15b), outro(c.e21)});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(primeiro));
    ASSERT_TRUE(dm.AbreTdmEcfTxt(segundo)) << dm.Log.join(u'\n').toStdString();
    EXPECT_TRUE(dm.UltimoResultado.duplicadas.isEmpty()) << dm.UltimoResultado.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(TRIM(NUMFAB), ' ') FROM (SELECT NUMFAB FROM A114_REGE14 ORDER BY CODIGO)")),
              QStringList{"BE050775600700016162 BE050775600700099999"});
    // Each item and payment is linked to the coupon of its own ECF.
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 I JOIN A114_REGE14 C ON C.CODIGO = I.CODCUPOM "
                                          "AND C.NUMFAB = I.NUMFAB AND C.COO = I.COO")),
              4);
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A121_REGE21 P JOIN A114_REGE14 C ON C.CODIGO = P.CODCUPOM "
                                          "AND C.NUMFAB = P.NUMFAB AND C.COO = P.COO")),
              2);
}

// Coupon 017250 paid twice with the same amount and means: the two payment
// lines are equal in every field. Dump b holds both; dump a is b cut while
// writing the second. Each order of imports leaves the two payments b holds.
TEST_F(ImportacaoEcfTest, EqualPaymentsOfACouponAreStoredAsManyTimesAsTheWholeDumpHoldsThem) {
    const CupomDoCorpus c;
    ASSERT_FALSE(c.e14.isEmpty());
    const QString b = Dump("b.tdm", {E02(), c.e14, c.e15, c.e15b, c.e21, c.e21});
    const QString a = pasta.file(QStringLiteral("a.tdm"));
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray& l : {E02(), c.e14, c.e15, c.e15b, c.e21}) f.write(l + "\r\n");
        f.write(c.e21.left(40));
    }
    using S = ecf::SituacaoEcf;
    struct Passo {
        QString arquivo;
        S situacao;
    };
    struct Caso {
        const char* nome;
        QList<Passo> passos;
        int pagamentos;  // payments of the coupon afterwards
    };
    const Caso casos[] = {
        {"b alone", {{b, S::Importado}}, 2},
        {"a then b: the second payment is beyond what a stored", {{a, S::Importado}, {b, S::Importado}}, 2},
        {"b then a: every whole line of a is stored", {{b, S::Importado}, {a, S::Recusado}}, 2},
        {"a twice: the cut dump again is the same file", {{a, S::Importado}, {a, S::Recusado}}, 1},
        {"b twice", {{b, S::Importado}, {b, S::Recusado}}, 2},
    };
    for (const Caso& k : casos) {
        dm.ApagaDadosAtuais();
        for (const Passo& passo : k.passos) {
            dm.AbreTdmEcfTxt(passo.arquivo);
            EXPECT_EQ(dm.UltimoResultado.situacao, passo.situacao)
                << k.nome << ": " << passo.arquivo.toStdString() << "\n" << dm.UltimoResultado.Log().join(u'\n').toStdString();
            if (passo.situacao == S::Recusado) EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::JaImportado) << k.nome;
        }
        EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A121_REGE21 P JOIN A114_REGE14 C ON C.CODIGO = P.CODCUPOM "
                                              "WHERE C.COO = 27737")),
                  k.pagamentos)
            << k.nome;
        EXPECT_EQ(Tabela("A121_REGE21"), k.pagamentos) << k.nome;
        EXPECT_EQ(Tabela("A114_REGE14"), 1) << k.nome;
        EXPECT_EQ(Tabela("A115_REGE15"), 2) << k.nome;
        // A file refused as already imported leaves no import row.
        EXPECT_EQ(Tabela("A100_CADIMPORTA"), int(std::count_if(k.passos.cbegin(), k.passos.cend(),
                                                                [](const Passo& p) { return p.situacao == S::Importado; })))
            << k.nome;
    }
}

namespace {

// The line under the fabrication number of a second ECF (positions 4-23).
QByteArray DoOutroEcf(const QByteArray& l) { return Troca(l, 4, "BE050775600700099999"); }

}  // namespace

// A replacement that leaves b's details without their reduction and coupon
// is refused naming b alone: a detail some earlier version left without its
// parent (here an item whose coupon was deleted by hand) neither refuses a
// replacement nor is named by one.
TEST_F(ImportacaoEcfTest, AReplacementIsRefusedOnlyForTheDetailsItWouldLeaveWithoutParent) {
    const CupomDoCorpus k;
    ASSERT_FALSE(k.e14.isEmpty());
    const QList<QByteArray> corpus = LinhasCorpus();
    ASSERT_TRUE(corpus.at(74).startsWith("E14") && corpus.at(211).startsWith("E15"));
    const QString a = Dump("a.tdm", {E02(), E12("002017"), k.e14, k.e15, k.e15b});
    const QString b = Dump("b.tdm", {E02(), E13("002017", "DT", "0000000000010"), k.e21});
    // Coupon 017251 (line 75) and its item (line 212), the coupon deleted later.
    const QString velho = Dump("velho.tdm", {E02(), corpus.at(74), corpus.at(211)});
    // a without its reduction and coupon: the same file, first and last line.
    const QString aSemPais = Dump("a_sem_pais.tdm", {E02(), k.e15, k.e15b});
    for (const QString& f : {a, b, velho}) ASSERT_TRUE(dm.AbreTdmEcfTxt(f)) << dm.Log.join(u'\n').toStdString();
    dm.EnviaComandoDb(QStringLiteral("DELETE FROM A114_REGE14 WHERE COO = 27738"));
    ASSERT_EQ(DetalhesSemPai(dm.db), 1);
    const QStringList antes = Retrato(dm.db);
    dm.FechaBancoDeDados();

    struct Caso {
        const char* nome;
        QString arquivo;
        ecf::SituacaoEcf situacao;
        QString motivo;
        int semPai;  // details naming no row afterwards
    };
    const Caso casos[] = {
        {"a without its parents", aSemPais, ecf::SituacaoEcf::Recusado,
         QStringLiteral("a importação anterior deste arquivo não pode ser substituída: detalhes de outras importações "
                        "ficariam sem o registro principal, que este arquivo não traz: ") + b,
         1},
        {"a itself", a, ecf::SituacaoEcf::Importado, QString(), 1},
    };
    for (const Caso& c : casos) {
        ImportacaoEcf imp(dm.ParametrosConexao(), {c.arquivo}, kCnpj);
        imp.Substitui.insert(c.arquivo);
        imp.Executa();
        ASSERT_EQ(imp.Resultados.size(), 1) << c.nome << imp.Log.join(u'\n').toStdString();
        EXPECT_EQ(imp.Resultados[0].situacao, c.situacao) << c.nome << "\n" << imp.Log.join(u'\n').toStdString();
        EXPECT_EQ(imp.Resultados[0].motivo.toStdString(), c.motivo.toStdString()) << c.nome;
        fb::Database d(dm.ParametrosConexao());
        d.Open();
        EXPECT_EQ(DetalhesSemPai(d), c.semPai) << c.nome;
        EXPECT_EQ(Retrato(d), antes) << c.nome;
        d.Close();
    }
}

// Re-linking after a replacement finds the parent by the detail's own ECF
// and counter: when the replacement no longer brings reduction 2017 and COO
// 27737 of ECF 1, b's details are not handed to the second ECF's rows of the
// same counters, and the replacement is refused; with them, b follows a's
// new rows.
TEST_F(ImportacaoEcfTest, DetailsAreLinkedAgainOnlyToAParentOfTheirOwnEcf) {
    const CupomDoCorpus k;
    ASSERT_FALSE(k.e14.isEmpty());
    const QList<QByteArray> linhasA{E02(), E12("002017"), k.e14, k.e15, k.e15b};
    const QString a = Dump("a.tdm", linhasA);
    const QString b = Dump("b.tdm", {E02(), E13("002017", "DT", "0000000000010"), k.e21});
    QList<QByteArray> linhasC;
    for (const QByteArray& l : linhasA) linhasC << DoOutroEcf(l);
    const QString c = Dump("c.tdm", linhasC);
    const QString aSemPais = Dump("a_sem_pais.tdm", {E02(), k.e15, k.e15b});
    for (const QString& f : {a, b, c}) ASSERT_TRUE(dm.AbreTdmEcfTxt(f)) << dm.Log.join(u'\n').toStdString();
    const QString deB = QStringLiteral("(SELECT CODIGO FROM A100_CADIMPORTA WHERE ARQUIVO = '%1')").arg(b);
    // b's totalizer and payment, each with a parent of its own ECF and counter.
    const QString ligadosNoEcf =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM A113_REGE13 D JOIN A112_REGE12 P ON P.CODIGO = D.CODREDZ "
                       "AND P.NUMFAB = D.NUMFAB AND P.CRZ = D.CRZ WHERE D.CODIGOIMP = %1) + "
                       "(SELECT COUNT(*) FROM A121_REGE21 D JOIN A114_REGE14 P ON P.CODIGO = D.CODCUPOM "
                       "AND P.NUMFAB = D.NUMFAB AND P.COO = D.COO WHERE D.CODIGOIMP = %1) FROM RDB$DATABASE")
            .arg(deB);
    ASSERT_EQ(Conta(dm.db, ligadosNoEcf), 2);
    dm.FechaBancoDeDados();

    {
        ImportacaoEcf imp(dm.ParametrosConexao(), {aSemPais}, kCnpj);
        imp.Substitui.insert(aSemPais);
        imp.Executa();
        ASSERT_EQ(imp.Resultados.size(), 1);
        EXPECT_EQ(imp.Resultados[0].situacao, ecf::SituacaoEcf::Recusado) << imp.Log.join(u'\n').toStdString();
        EXPECT_TRUE(imp.Resultados[0].motivo.endsWith(QStringLiteral(": ") + b)) << imp.Resultados[0].motivo.toStdString();
        fb::Database d(dm.ParametrosConexao());
        d.Open();
        EXPECT_EQ(Conta(d, ligadosNoEcf), 2) << "b's details stay with a's rows";
        d.Close();
    }
    ImportacaoEcf imp(dm.ParametrosConexao(), {a}, kCnpj);
    imp.Substitui.insert(a);
    imp.Executa();
    ASSERT_EQ(imp.Resultados.size(), 1);
    EXPECT_EQ(imp.Resultados[0].situacao, ecf::SituacaoEcf::Importado) << imp.Log.join(u'\n').toStdString();
    EXPECT_EQ(imp.Resultados[0].religados, 2);
    fb::Database d(dm.ParametrosConexao());
    d.Open();
    EXPECT_EQ(Conta(d, ligadosNoEcf), 2);
    EXPECT_EQ(DetalhesSemPai(d), 0);
    d.Close();
}

TEST_F(ImportacaoEcfTest, CouponDetailsGoToTheCouponOfTheirCooWhenACcfRecurs) {
    const CupomDoCorpus c;
    ASSERT_FALSE(c.e14.isEmpty());
    const QByteArray &e14 = c.e14, &e15 = c.e15, &e21 = c.e21;
    // A valid coupon, COO 18, CCF 11, 15,20; then a cancelled one, COO 26,
    // with the same CCF, 0,00.
    const QByteArray valido = Troca(Troca(Troca(e14, 47, "000011000018"), 109, "00000000001520"), 123, "N");
    const QByteArray cancelado = Troca(Troca(Troca(e14, 47, "000011000026"), 109, "00000000000000"), 123, "S");
    auto item = [&](const char* cooCcf, const char* n) { return Troca(Troca(e15, 47, cooCcf), 59, n); };
    auto pagamento = [&](const char* cooCcf) { return Troca(e21, 47, cooCcf); };
    const QString arquivo = Dump("ccf.tdm", {E02(), valido, cancelado, item("000018000011", "001"),
                                             item("000018000011", "002"), item("000018000011", "003"),
                                             item("000030000011", "001"),  // line 7: no coupon of COO 30
                                             pagamento("000018000011"), pagamento("000018000012")});  // line 9: another CCF
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo)) << dm.Log.join(u'\n').toStdString();
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(C.COO AS INTEGER) || ':' || CAST(I.NUMITEM AS INTEGER), ' ') FROM "
                                          "(SELECT * FROM A115_REGE15 ORDER BY CODIGO) I JOIN A114_REGE14 C ON C.CODIGO = I.CODCUPOM")),
              QStringList{"18:1 18:2 18:3"});
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A121_REGE21 P JOIN A114_REGE14 C ON C.CODIGO = P.CODCUPOM "
                                          "WHERE C.COO = 18")),
              2);
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 I JOIN A114_REGE14 C ON C.CODIGO = I.CODCUPOM "
                                          "WHERE C.INDICACANCELA = 'S'")),
              0);
    // The detail without a coupon and the one whose CCF differs are named.
    EXPECT_EQ(r.semPai, 1);
    EXPECT_TRUE(r.ocorrencias.contains(QStringLiteral("linha 7 (E15): cupom COO 30 (CCF 000011) não encontrado: gravada com ligação 0")))
        << r.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(r.contadorDiverge, 1);
    EXPECT_TRUE(r.ocorrencias.contains(QStringLiteral("linha 9 (E21): CCF 000012 difere do CCF 000011 do cupom COO 18: ligada pelo COO")))
        << r.ocorrencias.join(u'\n').toStdString();

    // A later dump with the payments alone finds the coupon by its COO too.
    const QString depois = Dump("depois.tdm", {E02(), Troca(pagamento("000018000011"), 80, "0000000000999")});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(depois));
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A121_REGE21 P JOIN A114_REGE14 C ON C.CODIGO = P.CODCUPOM "
                                          "WHERE C.COO = 18 AND P.VLRPAGO = 999")),
              1);
}

TEST_F(ImportacaoEcfTest, LinesTheStoreCannotTakeAreLoggedAndSkippedAndDetailsWithoutParentGetLinkZero) {
    const QString arquivo = Dump("mista.tdm", {
        E02(),                                             // 1
        E12("002017"),                                     // 2
        E13("002017", "DT", "0000000013450"),              // 3: linked to line 2
        E12("002018", "20151301"),                         // 4: month 13
        E12("002019", "20150402", "000000000012A4"),       // 5: not a number
        E13("002020", "DT", "0000000000001"),              // 6: its reduction comes later
        E12("002020", "20150403"),                         // 7
        E13("002018", "DT", "0000000000002"),              // 8: its reduction failed
        "EAD0123456789ABCDEF",                             // 9
        "e12 lower case",                                  // 10
    });
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo));
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(r.linhas, 10);
    EXPECT_EQ(r.falhas, 2);
    // Never said to be imported as a whole.
    EXPECT_EQ(r.TextoSituacao(), QStringLiteral("arquivo importado em parte: linhas não gravadas por erro: 2"));
    EXPECT_TRUE(dm.Log.contains(r.TextoSituacao()));
    EXPECT_EQ(r.semPai, 2);
    EXPECT_EQ(r.semTipo, 2);
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(CRZ AS INTEGER), ' ') FROM (SELECT CRZ FROM A112_REGE12 ORDER BY CODIGO)")),
              QStringList{"2017 2020"});
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(D.CRZ AS INTEGER) || ':' || CASE WHEN D.CODREDZ = 0 THEN '0' "
                                          "ELSE CAST(Z.CRZ AS INTEGER) END, ' ') FROM (SELECT * FROM A113_REGE13 ORDER BY CODIGO) D "
                                          "LEFT JOIN A112_REGE12 Z ON Z.CODIGO = D.CODREDZ")),
              QStringList{"2017:2017 2020:0 2018:0"});
    // Each failed line is logged with the reason and the command it stands for.
    const int data = int(r.ocorrencias.indexOf(QRegularExpression(QStringLiteral("^linha 4 \\(E12\\): não gravada: .*DataMovim.*"))));
    ASSERT_GE(data, 0) << r.ocorrencias.join(u'\n').toStdString();
    const int numero = int(r.ocorrencias.indexOf(
        QRegularExpression(QStringLiteral("^linha 5 \\(E12\\): não gravada: campo VendaBruDia: número inválido \\(000000000012A4\\)$"))));
    ASSERT_GE(numero, 0) << r.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(r.ocorrencias.value(numero + 1), QStringLiteral("    INSERT INTO A112_REGE12"));
    EXPECT_TRUE(r.ocorrencias.mid(numero).contains(QStringLiteral("    '000000000012A4',")));
    EXPECT_TRUE(r.ocorrencias.contains(QStringLiteral("linha 6 (E13): redução Z CRZ 2020 não encontrada: gravada com ligação 0")));

    // Shown after the loop, in the ECF message window: the summary and the log.
    TFrMensEcf janela;
    QTimer::singleShot(0, &janela, &QDialog::accept);
    dm.MostraFalhas(&janela);
    EXPECT_TRUE(janela.Memo1->toPlainText().contains(QStringLiteral("linhas não gravadas por erro: 2")));
    EXPECT_TRUE(janela.Memo1->toPlainText().split(u'\n').contains(
        QStringLiteral("arquivos importados em parte (linhas não gravadas por erro): 1")));
    EXPECT_EQ(janela.StringGrid1->rowCount(), dm.Log.size());
}

TEST_F(ImportacaoEcfTest, FilesOfOtherKindsAndOfOtherTaxpayersAreRefusedAndWriteNothing) {
    QStringList arquivos;
    for (const char* sub : {"nfe", "efd", "sintegra"}) {
        const QDir d(testsupport::corpusPath(QString::fromLatin1(sub)));
        for (const QString& nome : d.entryList(QDir::Files)) {
            const QString destino = pasta.file(QString::fromLatin1(sub) + u'_' + nome);
            ASSERT_TRUE(QFile::copy(d.filePath(nome), destino)) << nome.toStdString();
            arquivos << destino;
        }
    }
    ASSERT_GT(arquivos.size(), 60);
    // Through the run of its own, with the store's connection.
    ImportacaoEcf imp(dm.ParametrosConexao(), arquivos, kCnpj);
    imp.Executa();
    EXPECT_TRUE(imp.Falha.isEmpty()) << imp.Falha.toStdString();
    ASSERT_EQ(imp.Resultados.size(), arquivos.size());
    for (int i = 0; i < arquivos.size(); ++i) {
        EXPECT_EQ(imp.Resultados[i].situacao, ecf::SituacaoEcf::Recusado) << arquivos[i].toStdString();
        EXPECT_EQ(imp.Resultados[i].recusa, ecf::RecusaEcf::NaoEMemoria) << arquivos[i].toStdString();
        // Named as a file of another kind, not as another taxpayer's.
        EXPECT_TRUE(imp.Resultados[i].motivo.startsWith(QStringLiteral("não é arquivo de memória fiscal de ECF: ") + arquivos[i]))
            << imp.Resultados[i].motivo.toStdString();
        EXPECT_TRUE(imp.Log.contains(QStringLiteral("arquivo: ") + arquivos[i])) << arquivos[i].toStdString();
    }
    EXPECT_TRUE(imp.Log.contains(QStringLiteral("arquivos recusados (não são memória fiscal de ECF): %1").arg(arquivos.size())));
    EXPECT_TRUE(imp.Log.contains(QStringLiteral("arquivos recusados (outro contribuinte): 0")));

    // The dump itself for another taxpayer, through the data module.
    VarDbImpEcf.cnpj = QStringLiteral("18219329000104");
    EXPECT_FALSE(dm.AbreTdmEcfTxt(Corpus()));
    EXPECT_EQ(dm.UltimoResultado.situacao, ecf::SituacaoEcf::Recusado);
    EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::OutroContribuinte);
    EXPECT_TRUE(dm.UltimoResultado.motivo.contains(QStringLiteral("não pertence a este contribuinte")));
    // Nothing in any table, seen from a connection of its own.
    {
        fb::Database d(dm.ParametrosConexao());
        d.Open();
        for (const QString& t : Tdmecf::Tabelas()) EXPECT_EQ(Linhas(d, t), 0) << t.toStdString();
        d.Close();
    }

    // A file that is not there ends its import and leaves nothing.
    const QString falta = pasta.file(QStringLiteral("falta.tdm"));
    EXPECT_EQ(Falha([&] { dm.AbreTdmEcfTxt(falta); }),
              QStringLiteral("ERRO ROTINA Tdmecf::AbreTdmEcfTxt:\n\narquivo \n[") + falta +
                  QStringLiteral("]\n\n\no arquivo não pode ser aberto"));
}

TEST_F(ImportacaoEcfTest, ARunOfItsOwnReportsEachLineAndACancelLeavesNothingOfTheFileBeingRead) {
    QList<QByteArray> dez{E02()};
    for (const char* crz : {"002017", "002018", "002019", "002020", "002021", "002022", "002023", "002024", "002025"})
        dez << E12(crz);
    const QString inteiro = Dump("inteiro.tdm", {E02(), E12("002030")});
    const QString cortado = Dump("cortado.tdm", dez);

    dm.FechaBancoDeDados();
    const std::unique_ptr<ImportacaoEcf> separada = dm.ImportacaoSeparada({inteiro, cortado, inteiro});
    ImportacaoEcf& run = *separada;
    QList<std::pair<int, int>> progresso;
    run.Progresso = [&](int arquivo, int linha) { progresso << std::pair{arquivo, linha}; };
    run.AoLerLinha = [&](int arquivo, int linha) {
        if (arquivo == 2 && linha == 3) run.Interrompe = true;
    };
    std::thread t([&] { run.Executa(); });
    t.join();
    EXPECT_TRUE(run.Interrompida);
    ASSERT_EQ(run.Resultados.size(), 2) << "no file after the cancel is read";
    EXPECT_EQ(run.Resultados[0].situacao, ecf::SituacaoEcf::Importado);
    EXPECT_EQ(run.Resultados[1].situacao, ecf::SituacaoEcf::Interrompido);
    EXPECT_EQ(run.Resultados[1].linhas, 3);
    EXPECT_EQ(progresso, (QList<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("importação interrompida: os arquivos anteriores ficaram gravados "
                                                "inteiros, nada do arquivo em leitura foi gravado")));
    // The first file whole, nothing of the second, seen from a connection
    // of its own.
    dm.FechaBancoDeDados();
    fb::Database d(dm.ParametrosConexao());
    d.Open();
    EXPECT_EQ(Linhas(d, QStringLiteral("A100_CADIMPORTA")), 1);
    EXPECT_EQ(Linha(d, QStringLiteral("SELECT LIST(CAST(CRZ AS INTEGER)) FROM A112_REGE12")), QStringList{"2030"});
    EXPECT_EQ(Linhas(d, QStringLiteral("A102_REGE02")), 1);
    d.Close();
}

namespace {

// A non-fiscal document and one of its items, by COO.
QByteArray E19(const char* coo) {
    return (QByteArray("E19") + kFab + "01" + coo + "000001" + "20150401" + "00000000005000" + "0000000000000" + "V" +
            "0000000000000" + "V" + "00000000005000" + "N" + "0000000000000" + " ")
        .leftJustified(191, ' ');
}
QByteArray E20(const char* coo) {
    return QByteArray("E20") + kFab + "01" + coo + "000001" + "001" + "Suprimento     " + "0000000005000" +
           "0000000000000" + "0000000000000" + "0000000005000" + "N" + "0000000000000";
}

}  // namespace

// Not a test of its own: another program keeping a write open.
TEST(EcfOutroPrograma, DISABLED_GravaSemTerminar) { testsupport::GravaSemTerminarComoOutroPrograma(); }

// After a run killed under the store's hold, a write kept open with a
// retaining commit on the imports' table, on a connection of this program
// or in another program, never holds the next run of files up: it ends with
// the file stored, its rows written on an attachment that passes the killed
// run's rows over instead of cleaning them.
TEST_F(ImportacaoEcfTest, ARunAfterAKilledOneEndsWhileAWriteIsKeptOpen) {
    const fb::ConnectParams p = dm.ParametrosConexao();
    dm.FechaBancoDeDados();
    const testsupport::ColetaDaGravacao coleta(p, QStringLiteral("A112_REGE12"));
    int importadas = 0;
    for (const testsupport::Escritor& escritor : testsupport::kEscritores) {
        SCOPED_TRACE(escritor.nome);
        const QString arquivo = escritor.outroPrograma ? Dump("outro.tdm", {E02(), E12("002031")})
                                                       : Dump("este.tdm", {E02(), E12("002030")});
        testsupport::MarcaImportacaoMorta(p, QStringLiteral("ECF"));
        testsupport::GravacaoAberta gravacao(p, escritor.outroPrograma,
                                             QStringLiteral("EcfOutroPrograma.DISABLED_GravaSemTerminar"));
        ASSERT_TRUE(gravacao.Abre(QStringLiteral("EXECUTE BLOCK AS BEGIN INSERT INTO A100_CADIMPORTA (CODIGO) "
                                                 "VALUES (-1); DELETE FROM A100_CADIMPORTA WHERE CODIGO = -1; END")));
        const std::unique_ptr<ImportacaoEcf> run = dm.ImportacaoSeparada({arquivo});
        EXPECT_TRUE(testsupport::TerminaSemEsperarAGravacao([&] { run->Executa(); }, gravacao))
            << "the run waits on the open write";
        gravacao.Termina();
        ASSERT_EQ(run->Resultados.size(), 1) << run->Log.join('\n').toStdString();
        EXPECT_EQ(run->Resultados[0].situacao, ecf::SituacaoEcf::Importado) << run->Log.join('\n').toStdString();
        ++importadas;
        fb::Database d(p);
        d.Open();
        EXPECT_EQ(Linhas(d, QStringLiteral("A100_CADIMPORTA")), importadas);
        EXPECT_EQ(Linhas(d, QStringLiteral("LOTES_EM_CURSO")), 0);
        d.Close();
        // Each run wrote its reductions on one attachment, one that passes dead rows over.
        EXPECT_EQ(coleta.Vistas(), QStringList(importadas, coleta.Vista(QStringLiteral("0"))))
            << coleta.Vistas().join(u' ').toStdString();
    }
}

// A "não" to the wait's question, while another connection keeps the key a
// reduction takes stored and not committed, fails the whole file, and the
// run's cancel while it waits interrupts it: nothing of the file is stored
// either way, and the failure names the holder.
TEST_F(ImportacaoEcfTest, ANoToTheWaitsQuestionOrACancelWhileItWaitsStoresNothingOfTheFile) {
    for (const bool cancela : {false, true}) {
        SCOPED_TRACE(cancela ? "cancelled while it waits" : "answered no");
        dialogos.clear();
        const fb::ConnectParams p = dm.ParametrosConexao();
        dm.FechaBancoDeDados();
        const QString arquivo = Dump("espera.tdm", {E02(), E12("002030"), E12("002031")});
        QString proxima;
        {
            fb::Database d(p);
            d.Open();
            proxima = Linha(d, QStringLiteral("SELECT GEN_ID(GEN_A112_REGE12, 0) + 1 FROM RDB$DATABASE")).value(0);
            d.Close();
        }
        testsupport::GravacaoPorConfirmar gravacao(p, false, QString());
        ASSERT_TRUE(gravacao.Abre(QStringLiteral("INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP) VALUES (") + proxima +
                                  QStringLiteral(", -1)")));
        if (!cancela) dialogos.answerNo();
        const std::unique_ptr<ImportacaoEcf> run = dm.ImportacaoSeparada({arquivo});
        if (cancela) {
            // The run's cancel, from another thread, while the reduction waits.
            auto para = std::async(std::launch::async, [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                run->Interrompe = true;
            });
            run->Executa();
            para.get();
        } else {
            run->Executa();
        }
        gravacao.Termina(false);
        const QString espera = QStringLiteral("outro programa gravou em A112_REGE12 e ainda não terminou: ") +
                               testsupport::DetentorDestePrograma();
        ASSERT_EQ(run->Resultados.size(), 1) << run->Log.join('\n').toStdString();
        if (cancela) {
            EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join('\n').toStdString();
            EXPECT_TRUE(run->Interrompida);
            EXPECT_EQ(run->Resultados[0].situacao, ecf::SituacaoEcf::Interrompido) << run->Log.join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogos.questions().size(), 1) << dialogos.questions().join('\n').toStdString();
            EXPECT_TRUE(dialogos.questions().at(0).startsWith(espera)) << dialogos.questions().at(0).toStdString();
            EXPECT_EQ(run->Resultados[0].situacao, ecf::SituacaoEcf::Erro) << run->Log.join('\n').toStdString();
            EXPECT_TRUE(run->Resultados[0].motivo.contains(QStringLiteral("gravação interrompida: ") + espera))
                << run->Resultados[0].motivo.toStdString();
        }
        fb::Database d(p);
        d.Open();
        EXPECT_EQ(Linhas(d, QStringLiteral("A100_CADIMPORTA")), 0);
        EXPECT_EQ(Linhas(d, QStringLiteral("A102_REGE02")), 0);
        EXPECT_EQ(Linhas(d, QStringLiteral("A112_REGE12")), 0);
        d.Close();
    }
}

// "Cancela" of the waiting window stops the cleanup a killed run left owed,
// on the module's import of a file and on a run of files of its own:
// nothing is stored, each says why as it tells its outcome, the window is
// down, and the dead run's mark stays for the next import, which cleans up
// and stores the file.
// The run's own "Cancela" (Interrompe) reaches the cleanup a killed run left
// owed: nothing is cleaned or read, and the dead run's mark stays.
TEST_F(ImportacaoEcfTest, TheRunsOwnCancelStopsTheCleanupOfAKilledRun) {
    const fb::ConnectParams p = dm.ParametrosConexao();
    testsupport::MarcaImportacaoMorta(p, QStringLiteral("ECF"));
    const std::unique_ptr<ImportacaoEcf> run = dm.ImportacaoSeparada({Dump("x.tdm", {E02(), E12("002031")})});
    run->Interrompe.store(true);
    run->Executa();
    EXPECT_EQ(run->Falha, ReservaImportacao::TextoLimpezaCancelada());
    EXPECT_TRUE(run->Resultados.isEmpty());
    EXPECT_EQ(testsupport::MarcasEmCurso(p), QStringLiteral("ECF: arquivo MORTO.TXT"));
}

TEST_F(ImportacaoEcfTest, TheCleanupOfAKilledRunIsCancelledFromTheWaitingWindowAndStaysOwed) {
    const fb::ConnectParams p = dm.ParametrosConexao();
    const QString cancelada = ReservaImportacao::TextoLimpezaCancelada();
    const auto contagem = [&](const char* sql) { return testsupport::ValorDoArquivo(p, QString::fromLatin1(sql)); };
    int importadas = 0;
    for (const bool separada : {false, true}) {
        SCOPED_TRACE(separada ? "a run of files of its own" : "the module's import of a file");
        const QString arquivo = separada ? Dump("separada.tdm", {E02(), E12("002031")})
                                         : Dump("modulo.tdm", {E02(), E12("002030")});
        testsupport::MarcaImportacaoMorta(p, QStringLiteral("ECF"));
        {
            SCOPED_TRACE("the import whose cleanup is cancelled");
            testsupport::CancelaNaJanelaAguarde aguarde;
            if (separada) {
                const std::unique_ptr<ImportacaoEcf> run = dm.ImportacaoSeparada({arquivo});
                run->Executa();
                EXPECT_EQ(run->Falha.toStdString(), cancelada.toStdString());
                EXPECT_TRUE(run->Resultados.isEmpty());
                EXPECT_FALSE(run->Interrompida);
                EXPECT_TRUE(run->Log.contains(cancelada)) << run->Log.join(u'\n').toStdString();
                // What the window said of the cleanup stays in the log.
                EXPECT_TRUE(run->Log.join(u'\n').contains(QStringLiteral("(arquivo MORTO.TXT, iniciada em ")))
                    << run->Log.join(u'\n').toStdString();
            } else {
                EXPECT_FALSE(dm.AbreTdmEcfTxt(arquivo));
                EXPECT_EQ(dm.UltimoResultado.situacao, ecf::SituacaoEcf::Interrompido);
                EXPECT_EQ(dm.UltimoResultado.motivo.toStdString(), cancelada.toStdString());
                EXPECT_EQ(dm.UltimoResultado.arquivo, arquivo);
                EXPECT_EQ(dm.UltimoResultado.linhas, 0);
                ASSERT_FALSE(dm.Resultados.isEmpty());
                EXPECT_EQ(dm.Resultados.back().motivo.toStdString(), cancelada.toStdString());
                EXPECT_TRUE(dm.Log.contains(cancelada)) << dm.Log.join(u'\n').toStdString();
                EXPECT_TRUE(dm.Log.join(u'\n').contains(QStringLiteral("(arquivo MORTO.TXT, iniciada em ")))
                    << dm.Log.join(u'\n').toStdString();
            }
            ASSERT_TRUE(aguarde.Pressionado()) << "the waiting window offered no Cancela";
            EXPECT_TRUE(aguarde.Dito().contains(QStringLiteral("arquivo MORTO.TXT"))) << aguarde.Dito().toStdString();
            EXPECT_FALSE(aguarde.janela.isVisible());
            EXPECT_EQ(contagem("SELECT COUNT(*) FROM A100_CADIMPORTA"), QString::number(importadas));
            EXPECT_EQ(contagem("SELECT COUNT(*) FROM A112_REGE12"), QString::number(importadas));
            EXPECT_EQ(testsupport::MarcasEmCurso(p).toStdString(), "ECF: arquivo MORTO.TXT");
        }
        {
            SCOPED_TRACE("the next import");
            if (separada) {
                const std::unique_ptr<ImportacaoEcf> run = dm.ImportacaoSeparada({arquivo});
                run->Executa();
                ASSERT_EQ(run->Resultados.size(), 1) << run->Log.join(u'\n').toStdString();
                EXPECT_EQ(run->Resultados[0].situacao, ecf::SituacaoEcf::Importado)
                    << run->Log.join(u'\n').toStdString();
            } else {
                EXPECT_TRUE(dm.AbreTdmEcfTxt(arquivo)) << dm.Log.join(u'\n').toStdString();
            }
            ++importadas;
            EXPECT_EQ(contagem("SELECT COUNT(*) FROM A100_CADIMPORTA"), QString::number(importadas));
            EXPECT_EQ(contagem("SELECT COUNT(*) FROM A112_REGE12"), QString::number(importadas));
            EXPECT_EQ(testsupport::MarcasEmCurso(p).toStdString(), "");
        }
    }
}

TEST_F(ImportacaoEcfTest, ALaterFileFindsItsParentsInTheStoreAndSkipsWhatAnEarlierFileBrought) {
    const QString a = Dump("a.tdm", {E02(), E12("002017"), E19("027800"), E20("027800")});
    const QString b = Dump("b.tdm", {E02(), E13("002017", "DT", "0000000000010"), E19("027800"), E20("027800"),
                                     E19("027801"), E20("027801")});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(a));
    const QString reducaoDeA = Linha(dm.db, QStringLiteral("SELECT CODIGO FROM A112_REGE12")).value(0);
    ASSERT_TRUE(dm.AbreTdmEcfTxt(b));
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    // The totalizer of b links to a's reduction; a's document and its item
    // are skipped, the new one stored with its item.
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT CODREDZ FROM A113_REGE13")), QStringList{reducaoDeA});
    EXPECT_EQ(r.semPai, 0);
    EXPECT_EQ(r.duplicadas.value(QStringLiteral("A119_REGE19")), 1);
    EXPECT_EQ(r.duplicadas.value(QStringLiteral("A120_REGE20")), 1);
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(COO AS INTEGER)) FROM (SELECT COO FROM A119_REGE19 ORDER BY CODIGO)")),
              QStringList{"27800,27801"});
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(COO AS INTEGER)) FROM (SELECT COO FROM A120_REGE20 ORDER BY CODIGO)")),
              QStringList{"27800,27801"});
    EXPECT_TRUE(r.ocorrencias.contains(QStringLiteral("linha 3 (E19): ignorada: documento não fiscal COO 27800 do ECF "
                                                      "BE050775600700016162 já importado do arquivo ") + a));
}

// A dump whose last line has no end says so in its summary and log with the
// line's number, whatever ends its other lines; the line is taken by its
// record's rule: whole, it is stored; cut short of its layout, it is not.
TEST_F(ImportacaoEcfTest, ALastLineWithoutItsEndIsNamedAndStoredOnlyWhenItHoldsItsLayout) {
    const QString aviso = QStringLiteral("linha 3: última linha sem fim de linha: o arquivo pode estar cortado");
    const struct {
        const char* nome;
        QByteArray fim;
        QByteArray ultima;
        bool semFim;
        QStringList crz;
    } casos[] = {
        {"whole, CR LF", "\r\n", E12("002018"), true, {"2017,2018"}},
        {"whole, LF", "\n", E12("002018"), true, {"2017,2018"}},
        {"cut short, CR", "\r", E12("002018").left(60), true, {"2017"}},
        {"ended", "\r\n", E12("002018") + "\r\n", false, {"2017,2018"}},
        {"blanks without an end after it", "\n", E12("002018") + "\n  ", false, {"2017,2018"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dm.ApagaDadosAtuais();
        const QString arquivo = pasta.file(QStringLiteral("fim.tdm"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(E02() + c.fim + E12("002017") + c.fim + c.ultima);
        }
        dm.Log.clear();
        ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo)) << dm.Log.join(u'\n').toStdString();
        EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(CRZ AS INTEGER)) FROM A112_REGE12")), c.crz);
        EXPECT_EQ(dm.UltimoResultado.Log().contains(aviso), c.semFim) << dm.UltimoResultado.Log().join(u'\n').toStdString();
        EXPECT_EQ(dm.Log.contains(aviso), c.semFim);
        EXPECT_EQ(dm.UltimoResultado.Log().filter(QStringLiteral("última linha sem fim")).size(), c.semFim ? 1 : 0);
    }
}

TEST_F(ImportacaoEcfTest, ALineCutShortOrWithANulByteOrANumberThatIsNoneIsNamedAndNotStored) {
    QByteArray nul = E12("002019");
    nul[49] = '\0';
    const QByteArray e14 = LinhasCorpus().value(73);
    ASSERT_TRUE(e14.startsWith("E14"));
    const QString arquivo = Dump("cortado.tdm", {E02(), E12("002017"), nul, Troca(e14, 67, QByteArray(14, ' ')),
                                                 E12("002018").left(60)});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo));
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(r.falhas, 3);
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(CRZ AS INTEGER)) FROM A112_REGE12")), QStringList{"2017"});
    EXPECT_EQ(Tabela("A114_REGE14"), 0);
    for (const QString& esperada :
         {QStringLiteral("linha 3 (E12): não gravada: byte NUL na posição 50"),
          QStringLiteral("linha 4 (E14): não gravada: campo SubTotDocto: '              ' não é um número válido"),
          QStringLiteral("linha 5 (E12): não gravada: linha de 60 caracteres, mais curta que o leiaute do registro (101): "
                         "arquivo cortado?")})
        EXPECT_TRUE(r.ocorrencias.contains(esperada)) << esperada.toStdString() << "\n" << r.ocorrencias.join(u'\n').toStdString();
}

// A line longer than its record's layout is stored from the layout's
// fields and named, the length and the layout's said as for a shorter one;
// blanks past the layout say nothing.
TEST_F(ImportacaoEcfTest, ALineLongerThanItsLayoutIsStoredAndNamedBlanksPastItAreNot) {
    const QByteArray e12 = E12("002017");
    ASSERT_EQ(e12.size(), 101);
    const QString arquivo = Dump("longo.tdm", {E02(), e12 + "E12XYZ", E12("002018") + "     "});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo));
    const ecf::ResultadoEcf& r = dm.UltimoResultado;
    EXPECT_EQ(r.falhas, 0);
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(CAST(CRZ AS INTEGER)) FROM (SELECT CRZ FROM A112_REGE12 ORDER BY CRZ)")),
              QStringList{"2017,2018"});
    EXPECT_EQ(r.ocorrencias,
              QStringList({QStringLiteral("linha 2 (E12): linha de 107 caracteres, mais longa que o leiaute do registro "
                                          "(101): o texto depois da posição 101 não foi lido")}));
}

TEST_F(ImportacaoEcfTest, ADumpWrittenInUtf8IsReadAsUtf8AndSaidSo) {
    const QString e02 = (QStringLiteral("E02") + QString::fromLatin1(kFab) + kCnpj + QStringLiteral("0621400540037 ") +
                         QStringLiteral("AÇÚCAR DO NORTE LTDA").leftJustified(40, u' '))
                            .leftJustified(272, u' ');
    const QString arquivo = Dump("utf8.tdm", {e02.toUtf8(), E12("002017")});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo)) << dm.Log.join(u'\n').toStdString();
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT NOME FROM A102_REGE02")), QStringList{QStringLiteral("AÇÚCAR DO NORTE LTDA")});
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT NOME FROM A100_CADIMPORTA")), QStringList{QStringLiteral("AÇÚCAR DO NORTE LTDA")})
        << "the taxpayer of the import's row, from the same line";
    EXPECT_EQ(dm.ContribDoArquivoTdm(arquivo).Nome.trimmed(), QStringLiteral("AÇÚCAR DO NORTE LTDA"));
    EXPECT_EQ(dm.UltimoResultado.falhas, 0);
    EXPECT_TRUE(dm.Log.contains(QStringLiteral("linha 1: o arquivo está codificado em UTF-8, não em Windows-1252: "
                                               "linhas em UTF-8 lidas como UTF-8")))
        << dm.Log.join(u'\n').toStdString();
    // Written with a byte-order mark before its first line, as an editor
    // saves UTF-8: the same dump.
    const QString marca = Dump("marca.tdm", {"\xEF\xBB\xBF" + e02.toUtf8(), E12("002019")});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(marca)) << dm.Log.join(u'\n').toStdString();
    EXPECT_EQ(dm.UltimoResultado.linhasPorTabela.value(QStringLiteral("A102_REGE02")) +
                  dm.UltimoResultado.duplicadas.value(QStringLiteral("A102_REGE02")),
              1)
        << dm.UltimoResultado.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(dm.UltimoResultado.linhasPorTabela.value(QStringLiteral("A112_REGE12")), 1);
    // The same line in Windows-1252 is read as it always was, without a word.
    const QString cp = Dump("cp1252.tdm", {e02.toLatin1(), E12("002018")});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(cp));
    EXPECT_TRUE(dm.UltimoResultado.ocorrencias.filter(QStringLiteral("UTF-8")).isEmpty());
}

TEST_F(ImportacaoEcfTest, ALineLongerThanAnyRecordIsReadWholeAndCountedOnce) {
    // 8,999 characters, then what would look like an item line.
    const QByteArray longa = "EAD" + QByteArray(8996, 'F') + QByteArray("E15") + kFab + "01027737017250001";
    ASSERT_TRUE(dm.AbreTdmEcfTxt(Dump("longa.tdm", {E02(), longa, E12("002017")})));
    EXPECT_EQ(dm.UltimoResultado.linhas, 3);
    EXPECT_EQ(dm.UltimoResultado.semTipo, 1);
    EXPECT_EQ(Tabela("A115_REGE15"), 0);
    EXPECT_EQ(Tabela("A112_REGE12"), 1);
}

TEST(EcfImportValues, TextsKeepTheirCharactersOrLoseThemByTheirColumnsRule) {
    // An item: its description with an apostrophe, its unit blank.
    TRegE15 r;
    r.PegaDadosTxt(QByteArray("E15") + kFab + "01" + "027737" + "017250" + "001" + "0202423009008 " +
                   QByteArray("Anel d'Ouro").leftJustified(100, ' ') + "0002100" + "   " + "00026799");
    const std::vector<fb::Value> v = ecf::ValoresLinha(ecf::TabelaDoTipo(15), &r, QString(), 1, 1, 9);
    EXPECT_EQ(v.at(3).toString(), QStringLiteral("E15"));
    EXPECT_EQ(v.at(4).toString(), QStringLiteral("BE050775600700016162")) << "twenty characters, none blank";
    EXPECT_EQ(v.at(6).toString(), QStringLiteral("MP-2100 TH FI       ")) << "trailing blanks kept";
    EXPECT_EQ(v.at(12).toString(), QStringLiteral("Anel d Ouro").leftJustified(100, u' '));
    EXPECT_TRUE(v.at(14).isNull()) << "a blank unit";
    EXPECT_EQ(v.at(15).toInt64(), 26799);
    EXPECT_TRUE(v.at(16).isNull()) << "a field the line does not reach";

    // The current user: every value but the type trimmed.
    TRegE02 e;
    e.PegaDadosTxt(E02());
    const std::vector<fb::Value> u = ecf::ValoresLinha(ecf::TabelaDoTipo(2), &e, QString(), 1, 1, 0);
    ASSERT_EQ(u.size(), 12u);
    EXPECT_EQ(u.at(5).toString(), QStringLiteral("MP-2100 TH FI"));
    EXPECT_EQ(u.at(7).toString(), QStringLiteral("0621400540037"));
    EXPECT_EQ(u.at(8).toString(), QStringLiteral("EMPRESA DE TESTE DE DESENV LTDA"));
    EXPECT_TRUE(u.at(9).isNull()) << "no address";
}

TEST(EcfImportValues, TheNumberRuleTakesDigitsWithBlanksAroundAndNothingElse) {
    struct Caso {
        const char* campo;
        bool aceito;
        qint64 valor;  // when accepted and not blank
        bool nulo;
    };
    const Caso casos[] = {
        {"0000000013450", true, 13450, false}, {"  000012     ", true, 12, false}, {"             ", true, 0, true},
        {"", true, 0, true},                   {"000000012A4  ", false, 0, false}, {"0000000001,50", false, 0, false},
        {"-000000000005", false, 0, false},    {"000000000.005", false, 0, false},
    };
    const ecf::TabelaEcf& t = ecf::TabelaDoTipo(13);
    for (const Caso& c : casos) {
        TRegE13 r;
        r.PegaDadosTxt(E13("002017", "DT", c.campo));
        try {
            const std::vector<fb::Value> v = ecf::ValoresLinha(t, &r, QString(), 7, 3, 5);
            ASSERT_TRUE(c.aceito) << c.campo;
            ASSERT_EQ(v.size(), 11u);
            EXPECT_EQ(v[0].toInt64(), 7);
            EXPECT_EQ(v[1].toInt64(), 3);
            EXPECT_EQ(v[2].toInt64(), 5) << "the link";
            EXPECT_EQ(v[8].toInt64(), 2017) << "CRZ";
            EXPECT_EQ(v[10].isNull(), c.nulo) << c.campo;
            if (!c.nulo) EXPECT_EQ(v[10].toInt64(), c.valor) << c.campo;
        } catch (const std::exception& e) {
            EXPECT_FALSE(c.aceito) << c.campo << ": " << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("campo VlrAcumulado: "))) << e.what();
        }
    }
}

TEST(EcfImportValues, DatesAndTimesThatAreNoneFailTheLineAndBlanksStoreNull) {
    const ecf::TabelaEcf& t = ecf::TabelaDoTipo(12);
    struct Caso {
        const char* data;
        bool aceito;
    };
    // Eight zeros are no date; a date beginning with "00" that is not eight
    // characters long is NULL.
    for (const Caso& c : {Caso{"20150401", true}, Caso{"00000000", false}, Caso{"20150230", false},
                          Caso{"        ", true}, Caso{"0015    ", true}}) {
        TRegE12 r;
        r.PegaDadosTxt(E12("002017", c.data));
        QString erro;
        std::vector<fb::Value> v;
        try {
            v = ecf::ValoresLinha(t, &r, QString(), 1, 1, 0);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro.isEmpty(), c.aceito) << c.data << " " << erro.toStdString();
        if (c.aceito && QByteArray(c.data).trimmed().size() != 8) EXPECT_TRUE(v.at(10).isNull()) << c.data;
        if (QByteArray(c.data) == "20150401") EXPECT_EQ(v.at(10).toDate(), QDate(2015, 4, 1));
    }
    // A time that is no time.
    TRegE12 r;
    r.PegaDadosTxt(QByteArray(E12("002017")).replace(80, 6, "256199"));
    EXPECT_EQ(r.HoraEmissao, QStringLiteral("25:61:99"));
    EXPECT_EQ(Falha([&] { ecf::ValoresLinha(t, &r, QString(), 1, 1, 0); }),
              QStringLiteral("campo HoraEmissao: hora inválida (25:61:99)"));
}


// A row the module wrote just before (committed with retain only) is
// confirmed before the import takes the store's hold, and the import's own
// unit ends for good: no write of the module stays open on the tables.
TEST_F(ImportacaoEcfTest, TheModulesWritesAreConfirmedBeforeTheHoldAndNoneStaysOpenAfterTheImport) {
    // A table the dump has no line for, so that the import itself never
    // writes it.
    TParamCriaRegImpEcf p;
    p.ARQUIVO = QStringLiteral("A DEFINIR arquivo");
    const qint64 chave = dm.CriaRegTabCadImporta(p);
    dm.EnviaComandoDb(QStringLiteral("INSERT INTO A103_REGE03 (CODIGO, CODIGOIMP) VALUES (1, %1)").arg(chave));
    ASSERT_FALSE(testsupport::LeituraProtegida(dm.ParametrosConexao(), QStringLiteral("A103_REGE03")))
        << "the fixture's write is not open";
    int livreNaPrimeiraLinha = -1;
    dm.AoLerLinha = [&](int linha) {
        if (linha == 1)
            livreNaPrimeiraLinha = testsupport::LeituraProtegida(dm.ParametrosConexao(), QStringLiteral("A103_REGE03"));
    };
    ASSERT_TRUE(dm.AbreTdmEcfTxt(Corpus())) << dm.Log.join(u'\n').toStdString();
    dm.AoLerLinha = nullptr;
    EXPECT_EQ(livreNaPrimeiraLinha, 1);
    for (const char* tabela : {"A100_CADIMPORTA", "A101_REGE01", "A103_REGE03", "A112_REGE12", "A114_REGE14"})
        EXPECT_TRUE(testsupport::LeituraProtegida(dm.ParametrosConexao(), QString::fromLatin1(tabela))) << tabela;
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT COUNT(*) FROM A100_CADIMPORTA")), QStringList{"2"});
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT COUNT(*) FROM A103_REGE03")), QStringList{"1"});
}

TEST_F(ImportacaoEcfTest, TheModulesTablesListsAndImportRowWorkOnTheOpenStore) {
    // Keys from the key procedure.
    EXPECT_EQ(dm.PegaGenProcedure(QStringLiteral("A112_REGE12")), 1);
    EXPECT_EQ(dm.PegaGenProcedure(QStringLiteral("A112_REGE12")), 2);

    // An import row from the record; its date is today's.
    TParamCriaRegImpEcf p;
    p.DESCRICAO = QStringLiteral("LOTE D'ABRIL");
    p.NOME = QStringLiteral("EMPRESA");
    p.CNPJ = kCnpj;
    p.INSCESTAD = QString();
    p.ARQUIVO = QStringLiteral("C:\\ECF\\X.TDM");
    dm.CriaRegTabCadImporta(p);
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT CODIGO, DESCRICAO, NOME, CNPJ, INSCESTAD, ARQUIVO, "
                                          "CASE WHEN DATA_IMPORTA = CURRENT_DATE THEN 'hoje' END FROM A100_CADIMPORTA")),
              (QStringList{"1", "LOTE D'ABRIL", "EMPRESA", kCnpj, "<null>", "C:\\ECF\\X.TDM", "hoje"}));

    // A table opened in the order asked; names from outside the store and
    // orders that are not column lists are refused.
    dm.EnviaComandoDb(QStringLiteral("INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP, CRZ) VALUES (1, 1, 10)"));
    dm.EnviaComandoDb(QStringLiteral("INSERT INTO A112_REGE12 (CODIGO, CODIGOIMP, CRZ) VALUES (2, 1, 30)"));
    ui::DataSource* ds = dm.AbreTabela(QStringLiteral("A112_REGE12"), QStringLiteral("CRZ desc"));
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 2);
    EXPECT_EQ(ds->DataSet()->sqlText(), QStringLiteral("SELECT * FROM A112_REGE12\norder by CRZ desc"));
    dm.FechaQueryGenerico(ds);
    EXPECT_NE(Falha([&] { dm.AbreTabela(QStringLiteral("RDB$DATABASE")); }), QStringLiteral("<nothing raised>"));
    EXPECT_NE(Falha([&] { dm.AbreTabela(QStringLiteral("A112_REGE12"), QStringLiteral("1; DELETE FROM A100_CADIMPORTA")); }),
              QStringLiteral("<nothing raised>"));
    std::vector<ui::DataSource*> todos;
    for (int i = 0; i < Tdmecf::NumeroPares; ++i) todos.push_back(dm.AbreTabela(QStringLiteral("A100_CADIMPORTA")));
    EXPECT_EQ(Falha([&] { dm.AbreTabela(QStringLiteral("A100_CADIMPORTA")); }),
              QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    for (ui::DataSource* d : todos) dm.FechaQueryGenerico(d);

    // A grid bound to an opened table gives its pair back.
    ui::DBGrid grade;
    dm.LiberaGrade(&grade);
    grade.setDataSource(dm.AbreTabela(QStringLiteral("A112_REGE12")));
    fb::Query* q = grade.dataSource()->DataSet();
    ASSERT_TRUE(q->Active());
    dm.LiberaGrade(&grade);
    EXPECT_EQ(grade.dataSource(), nullptr);
    EXPECT_FALSE(q->Active());

    // The record-type list, replacing what the list held.
    QStringList lista{QStringLiteral("antes")};
    Tdmecf::ListaTiposRegistro(lista);
    ASSERT_EQ(lista.size(), 21);
    EXPECT_EQ(lista.front(), QStringLiteral("E01 - Identificação do Equipamento;"));
    EXPECT_EQ(lista.back(), QStringLiteral("E21 - Detalhe do Cupom Fiscal e do Documento Fiscal - Meio de Pagamento."));
    Tdmecf::MostraTiposRegistro();
    EXPECT_EQ(dialogos.messages(), QStringList{lista.join(u'\n')});
}

namespace {

const QString kEmoji = QString::fromUcs4(U"\U0001F600");
const QString kBandeira = QString::fromUcs4(U"\U0001F1E7\U0001F1F7");  // two characters, four UTF-16 units

// The text padded with blanks to `tamanho` characters, each counted once
// whatever its UTF-16 units.
QString Ajusta(const QString& texto, int tamanho) {
    return texto + QString(tamanho - int(texto.toUcs4().size()), u' ');
}

// The text as the store holds it: "?" for each character Windows-1252 lacks.
QString ComInterrogacao(const QString& texto) {
    QString r;
    for (char32_t c : texto.toUcs4()) r += text::Cp1252::byteOf(c) < 0 ? QStringLiteral("?") : QString::fromUcs4(&c, 1);
    return r;
}

// The line (ASCII or UTF-8) with its characters from `posicao` (from 1)
// replaced by `texto`, as many characters, written in UTF-8.
QByteArray TrocaTexto(const QByteArray& linha, int posicao, const QString& texto) {
    QList<uint> l = QString::fromUtf8(linha).toUcs4();
    const QList<uint> t = texto.toUcs4();
    for (qsizetype i = 0; i < t.size(); ++i) l[posicao - 1 + i] = t.at(i);
    return QString::fromUcs4(l.constData(), l.size()).toUtf8();
}

}  // namespace

// The corpus dump with characters the store lacks in three item
// descriptions, in a file and a folder whose names hold them too: every line is
// stored, each such character as "?", the summary names line, field and
// characters, and the same file again is known as imported.
TEST_F(ImportacaoEcfTest, TheCorpusDumpWithCharactersTheStoreLacksIsStoredWholeNamingThemAndIsKnownAgain) {
    QList<QByteArray> linhas = LinhasCorpus();
    ASSERT_EQ(linhas.size(), 888);
    const QList<QByteArray> originais = linhas;
    struct Descricao {
        int linha;  // from 1
        QString texto, guardado;
    };
    const Descricao descricoes[] = {
        {208, QStringLiteral("Medalha Ω de Ouro"), QStringLiteral("Medalha ? de Ouro")},
        {210, QStringLiteral("Anel ≥ 18k"), QStringLiteral("Anel ? 18k")},
        {300, QStringLiteral("Anel ") + kEmoji + QStringLiteral(" de Ouro Ω ≥"), QStringLiteral("Anel ? de Ouro ? ?")},
    };
    for (const Descricao& d : descricoes) {
        ASSERT_TRUE(linhas.at(d.linha - 1).startsWith("E15")) << d.linha;
        linhas[d.linha - 1] = TrocaTexto(linhas.at(d.linha - 1), 76, Ajusta(d.texto, 100));
    }
    const QString pastaDoArquivo = QStringLiteral("pasta Ω ≥ ") + kEmoji;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(pastaDoArquivo));
    const QString arquivo = pasta.file(pastaDoArquivo + QStringLiteral("/arquivo Ω ≥ ") + kEmoji + QStringLiteral(".tdm"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray& l : linhas) f.write(l + "\n");
    }
    const QString guardado = pasta.file(QStringLiteral("pasta ? ? ?/arquivo ? ? ?.tdm"));

    dm.FechaBancoDeDados();
    ImportacaoEcf imp(dm.ParametrosConexao(), {arquivo}, kCnpj);
    imp.Executa();
    ASSERT_EQ(imp.Resultados.size(), 1) << imp.Log.join(u'\n').toStdString();
    const ecf::ResultadoEcf& r = imp.Resultados[0];
    EXPECT_EQ(r.TextoSituacao(), QStringLiteral("arquivo importado")) << imp.Log.join(u'\n').toStdString();
    EXPECT_EQ(r.falhas, 0);

    // Every record line of the file is a row of its table.
    fb::Database d(dm.ParametrosConexao());
    d.Open();
    QMap<int, int> doArquivo;
    for (const QByteArray& l : linhas)
        if (const int tipo = ecf::TipoRegistro(QString::fromLatin1(l.left(3)))) ++doArquivo[tipo];
    for (const ecf::TabelaEcf& t : ecf::TabelasImportacao())
        EXPECT_EQ(Linhas(d, QString::fromLatin1(t.tabela)), doArquivo.value(t.tipo)) << t.tabela;
    EXPECT_EQ(Linhas(d, QStringLiteral("A115_REGE15")), 259);
    EXPECT_EQ(Linha(d, QStringLiteral("SELECT ARQUIVO FROM A100_CADIMPORTA")), QStringList{guardado});
    // Each description with "?" in the place of each such character, and
    // the fields after it as the line has them.
    for (const Descricao& x : descricoes) {
        const QByteArray& o = originais.at(x.linha - 1);
        const QString onde = QStringLiteral(" FROM A115_REGE15 WHERE COO = %1 AND NUMITEM = %2")
                                 .arg(o.mid(46, 6).toInt())
                                 .arg(o.mid(58, 3).toInt());
        EXPECT_EQ(Linha(d, QStringLiteral("SELECT DESCRICAO") + onde), QStringList{x.guardado.leftJustified(100, u' ')})
            << x.linha;
        EXPECT_EQ(Linha(d, QStringLiteral("SELECT CAST(QUANTIDADE AS BIGINT), UNIDADE, CAST(VLRTOTLIQ AS BIGINT), "
                                          "TOTPARCIAL, CAST(DECIMAISVLR AS BIGINT)") + onde),
                  (QStringList{QString::number(o.mid(175, 7).toLongLong()), QString::fromLatin1(o.mid(182, 3)),
                               QString::number(o.mid(209, 14).toLongLong()), QString::fromLatin1(o.mid(223, 7)),
                               QString::fromLatin1(o.mid(266, 1))}))
            << x.linha;
    }
    d.Close();

    // The summary, after the counts, names each file's line, field and
    // characters.
    const QStringList esperadas{
        arquivo + QStringLiteral(": caracteres que o banco de dados não guarda, gravados como \"?\":"),
        QStringLiteral("  nome do arquivo, campo ARQUIVO: \"Ω\", \"≥\", \"") + kEmoji + QStringLiteral("\" gravados como \"?\""),
        QStringLiteral("  linha 208 (E15), campo DESCRICAO: \"Ω\" gravado como \"?\""),
        QStringLiteral("  linha 210 (E15), campo DESCRICAO: \"≥\" gravado como \"?\""),
        QStringLiteral("  linha 300 (E15), campo DESCRICAO: \"") + kEmoji +
            QStringLiteral("\", \"Ω\", \"≥\" gravados como \"?\""),
    };
    const QStringList resumo = ecf::ResumoImportacoesEcf(imp.Resultados, false);
    EXPECT_EQ(resumo.mid(resumo.size() - esperadas.size()), esperadas) << resumo.join(u'\n').toStdString();
    EXPECT_EQ(imp.Log.mid(imp.Log.size() - esperadas.size()), esperadas) << "the log ends with the summary";
    const QStringList log = r.Log();
    EXPECT_EQ(log.mid(log.size() - esperadas.size()), esperadas) << "the file's own log ends with them too";

    // The same file again: known by the import that stored it, refused and
    // nothing stored twice.
    dm.AbreBancoDeDados();
    EXPECT_EQ(ImportacaoEcf::JaImportado(dm.db, dm.tr, arquivo), guardado);
    const QStringList umaVez = Retrato(dm.db);
    dm.FechaBancoDeDados();
    ImportacaoEcf outra(dm.ParametrosConexao(), {arquivo}, kCnpj);
    outra.Executa();
    ASSERT_EQ(outra.Resultados.size(), 1) << outra.Log.join(u'\n').toStdString();
    EXPECT_EQ(outra.Resultados[0].situacao, ecf::SituacaoEcf::Recusado) << outra.Log.join(u'\n').toStdString();
    EXPECT_EQ(outra.Resultados[0].recusa, ecf::RecusaEcf::JaImportado);
    EXPECT_TRUE(outra.Log.contains(QStringLiteral("arquivos recusados (já importados): 1")));
    fb::Database e(dm.ParametrosConexao());
    e.Open();
    EXPECT_EQ(Retrato(e), umaVez);
    EXPECT_EQ(Linhas(e, QStringLiteral("A100_CADIMPORTA")), 1);
    e.Close();
}

namespace {

// An item of coupon COO 027737 (the corpus dump's line 74): its product
// code, description and unit as given, every later field a value of its
// own, so that a field read one place off is told apart.
QString ItemE15(int item, const QString& codigo, const QString& descricao, const QString& unidade) {
    return QStringLiteral("E15") + QString::fromLatin1(kFab) + QStringLiteral("01027737017250") +
           QStringLiteral("%1").arg(item, 3, 10, QLatin1Char('0')) + Ajusta(codigo, 14) + Ajusta(descricao, 100) +
           QStringLiteral("0002100") + Ajusta(unidade, 3) + QStringLiteral("00026799") + QStringLiteral("00000123") +
           QStringLiteral("00000045") + QStringLiteral("00000000056277") + QStringLiteral("01T1800") + u'P' +
           QStringLiteral("0000700") + QStringLiteral("0000000018759") + QStringLiteral("0000000000031") + u'A' +
           QStringLiteral("32");
}

// The later fields of every such item, as stored.
const QStringList kDepoisDaDescricao{"2100", "26799", "123", "45", "56277", "01T1800", "P", "700", "18759", "31", "A", "3", "2"};

}  // namespace

// A character outside the Basic Multilingual Plane (an emoji) is one
// character of the layout, as every other: wherever an item holds one, every
// later field is read at its place, and a line's length counts it once.
TEST_F(ImportacaoEcfTest, AnItemWithAnEmojiReadsEveryLaterFieldAtItsPlace) {
    struct Caso {
        const char* nome;
        QString codigo, descricao, unidade;
    };
    const Caso casos[] = {
        {"no character the store lacks", "0202423009008", "Anel de Ouro com Ç", "GR"},
        {"an emoji first in the description", "0202423009008", kEmoji + QStringLiteral("Anel de Ouro"), "GR"},
        {"an emoji as the description's last character", "0202423009008", Ajusta(QStringLiteral("Anel"), 99) + kEmoji, "GR"},
        {"two emojis, a flag, Ω and ≥", "0202423009008",
         QStringLiteral("Ω ") + kEmoji + kEmoji + QStringLiteral(" Anel ≥ 18k ") + kBandeira, "GR"},
        {"a description of emojis alone", "0202423009008", QString(kEmoji).repeated(100), "GR"},
        {"an emoji in the product code", kEmoji + QStringLiteral("0202423009"), "Anel de Ouro", "GR"},
        {"an emoji in the unit", "0202423009008", "Anel de Ouro", kEmoji + QStringLiteral("G")},
    };
    QList<QByteArray> linhas{E02(), LinhasCorpus().value(73)};
    ASSERT_TRUE(linhas.back().startsWith("E14"));
    int item = 0;
    for (const Caso& c : casos) {
        const QString l = ItemE15(++item, c.codigo, c.descricao, c.unidade);
        ASSERT_EQ(ecf::CaracteresDaLinha(l), 267) << c.nome;
        linhas << l.toUtf8();
    }
    // Lines whose length is told by their characters: one short of the
    // layout, longer than it, longer by blanks alone, and a NUL byte after
    // an emoji; then an item with an emoji and a count that is no number.
    const QString modelo = ItemE15(0, "0202423009008", kEmoji + kEmoji + QStringLiteral("Anel"), "GR");
    QString nul = modelo;
    nul.replace(nul.indexOf(QStringLiteral("00026799")), 1, QChar(0));  // position 186
    linhas << modelo.chopped(1).toUtf8() << (modelo + QStringLiteral("XY") + kEmoji).toUtf8()
           << (ItemE15(90, "0202423009008", kEmoji, "GR") + QStringLiteral("   ")).toUtf8() << nul.toUtf8()
           << ItemE15(91, "0202423009008", kEmoji, "GR").replace(QStringLiteral("0000700"), QStringLiteral("00007X0")).toUtf8();
    const int primeiraDasOutras = 3 + item;
    const QString arquivo = Dump("emoji.tdm", linhas);
    ASSERT_TRUE(dm.AbreTdmEcfTxt(arquivo)) << dm.Log.join(u'\n').toStdString();
    const ecf::ResultadoEcf& r = dm.UltimoResultado;

    item = 0;
    for (const Caso& c : casos) {
        const QStringList linha = Linha(
            dm.db, QStringLiteral("SELECT CODPRODSERV, DESCRICAO, UNIDADE, CAST(QUANTIDADE AS BIGINT), CAST(VLRUNITARIO AS BIGINT), "
                                  "CAST(DESCITEM AS BIGINT), CAST(ACRESITEM AS BIGINT), CAST(VLRTOTLIQ AS BIGINT), TOTPARCIAL, "
                                  "INDCANCELA, CAST(QTECANCELA AS BIGINT), CAST(VLRCANCELA AS BIGINT), "
                                  "CAST(CANCELAACRESITEM AS BIGINT), INDARREDTRUNC, CAST(DECIMAISQTE AS BIGINT), "
                                  "CAST(DECIMAISVLR AS BIGINT), CODCUPOM FROM A115_REGE15 WHERE NUMITEM = %1")
                               .arg(++item));
        ASSERT_EQ(linha.size(), 17) << c.nome << "\n" << r.ocorrencias.join(u'\n').toStdString();
        EXPECT_EQ(linha.mid(0, 2), (QStringList{ComInterrogacao(Ajusta(c.codigo, 14)), ComInterrogacao(Ajusta(c.descricao, 100))}))
            << c.nome;
        EXPECT_EQ(linha.at(2), ComInterrogacao(Ajusta(c.unidade, 3))) << c.nome;
        EXPECT_EQ(linha.mid(3, 13), kDepoisDaDescricao) << c.nome;
        EXPECT_NE(linha.at(16), QStringLiteral("0")) << c.nome << ": linked to its coupon";
    }
    const auto linhaDoArquivo = [&](int k) { return QStringLiteral("linha %1 (E15): ").arg(primeiraDasOutras + k); };
    for (const QString& esperada : {
             linhaDoArquivo(0) + QStringLiteral("não gravada: linha de 266 caracteres, mais curta que o leiaute do "
                                                "registro (267): arquivo cortado?"),
             linhaDoArquivo(1) + QStringLiteral("linha de 270 caracteres, mais longa que o leiaute do registro (267): o "
                                                "texto depois da posição 267 não foi lido"),
             linhaDoArquivo(3) + QStringLiteral("não gravada: byte NUL na posição 186"),
             linhaDoArquivo(4) + QStringLiteral("não gravada: campo QteCancela: número inválido (00007X0)"),
         })
        EXPECT_TRUE(r.ocorrencias.contains(esperada)) << esperada.toStdString() << "\n" << r.ocorrencias.join(u'\n').toStdString();
    EXPECT_TRUE(r.ocorrencias.filter(linhaDoArquivo(2)).isEmpty()) << "blanks past the layout say nothing";
    EXPECT_EQ(r.falhas, 3);
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 WHERE NUMITEM IN (0, 90)")), 2)
        << "the longer lines are stored";
    EXPECT_EQ(r.TextoSituacao(), QStringLiteral("arquivo importado em parte: linhas não gravadas por erro: 3"));
    // Only the rows stored are said to hold "?".
    QStringList comTroca;
    for (const auto& t : r.trocas.Trocas()) comTroca << t.onde;
    comTroca.removeDuplicates();
    QStringList gravadas;
    for (int k : {4, 5, 6, 7, 8, 9}) gravadas << QStringLiteral("linha %1 (E15)").arg(k);
    gravadas << QStringLiteral("linha %1 (E15)").arg(primeiraDasOutras + 1) << QStringLiteral("linha %1 (E15)").arg(primeiraDasOutras + 2);
    EXPECT_EQ(comTroca, gravadas);
}

// An ECF whose fabrication number holds a character the store lacks: its
// rows hold "?" there, a later dump's details still find their reduction and
// coupon, the taxpayer's name is stored with "?" in the import's row too,
// and a file of another kind written in UTF-8 is named as it reads.
TEST_F(ImportacaoEcfTest, AnEcfNumberWithACharacterTheStoreLacksKeepsItsLinksAcrossDumps) {
    const QString fab = QStringLiteral("BE05077560070001616Ω MP-2100 TH FI       ");
    const auto comFab = [&](const QByteArray& linha) { return TrocaTexto(linha, 4, fab.left(20)); };
    const QByteArray e02 = TrocaTexto(E02(), 73, Ajusta(QStringLiteral("EMPRESA ≥ DE TESTE"), 40));
    const QByteArray e14 = LinhasCorpus().value(73);
    const QByteArray e15 = ItemE15(1, "0202423009008", "Anel de Ouro", "GR").toLatin1();
    const QString primeiro = Dump("primeiro.tdm", {comFab(e02), comFab(E12("002017")), comFab(e14)});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(primeiro)) << dm.Log.join(u'\n').toStdString();
    EXPECT_EQ(dm.UltimoResultado.falhas, 0) << dm.UltimoResultado.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT LIST(DISTINCT NUMFAB) FROM (SELECT NUMFAB FROM A112_REGE12 UNION ALL "
                                          "SELECT NUMFAB FROM A114_REGE14)")),
              QStringList{QStringLiteral("BE05077560070001616?")});
    EXPECT_EQ(Linha(dm.db, QStringLiteral("SELECT NOME FROM A100_CADIMPORTA")), QStringList{QStringLiteral("EMPRESA ? DE TESTE")});
    EXPECT_TRUE(dm.UltimoResultado.trocas.Avisos().contains(
        QStringLiteral("cadastro da importação, campo NOME: \"≥\" gravado como \"?\"")))
        << dm.UltimoResultado.trocas.Avisos().join(u'\n').toStdString();
    // A file whose every line was stored, some with "?", is shown after the
    // loop with its summary all the same.
    {
        TFrMensEcf janela;
        QTimer::singleShot(0, &janela, &QDialog::accept);
        dm.MostraFalhas(&janela);
        EXPECT_TRUE(janela.Memo1->toPlainText().split(u'\n').contains(
            QStringLiteral("  linha 1 (E02), campo NOME: \"≥\" gravado como \"?\"")))
            << janela.Memo1->toPlainText().toStdString();
    }

    // The reduction's and the coupon's details in a later dump.
    const QString depois = Dump("depois.tdm", {comFab(e02), comFab(E13("002017", "DT", "0000000013450")), comFab(e15)});
    ASSERT_TRUE(dm.AbreTdmEcfTxt(depois)) << dm.Log.join(u'\n').toStdString();
    EXPECT_EQ(dm.UltimoResultado.falhas, 0) << dm.UltimoResultado.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(dm.UltimoResultado.semPai, 0) << dm.UltimoResultado.ocorrencias.join(u'\n').toStdString();
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A113_REGE13 D JOIN A112_REGE12 Z ON Z.CODIGO = D.CODREDZ "
                                          "WHERE Z.CRZ = 2017")),
              1);
    EXPECT_EQ(Conta(dm.db, QStringLiteral("SELECT COUNT(*) FROM A115_REGE15 I JOIN A114_REGE14 C ON C.CODIGO = I.CODCUPOM "
                                          "WHERE C.COO = 27737")),
              1);
    // Each dump again is the same file.
    for (const QString& a : {primeiro, depois}) {
        EXPECT_FALSE(ImportacaoEcf::JaImportado(dm.db, dm.tr, a).isEmpty()) << a.toStdString();
        EXPECT_FALSE(dm.AbreTdmEcfTxt(a)) << a.toStdString();
        EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::JaImportado) << dm.UltimoResultado.motivo.toStdString();
    }

    // A UTF-8 text that is no dump is named in its own characters.
    const QString outro = Dump("outro.tdm", {QStringLiteral("Relatório Ω de vendas").toUtf8()});
    EXPECT_FALSE(dm.AbreTdmEcfTxt(outro));
    EXPECT_EQ(dm.UltimoResultado.recusa, ecf::RecusaEcf::NaoEMemoria);
    EXPECT_TRUE(dm.UltimoResultado.motivo.endsWith(
        QStringLiteral("a primeira linha não é registro E01 a E21 (Relatório Ω de vendas)")))
        << dm.UltimoResultado.motivo.toStdString();
}
