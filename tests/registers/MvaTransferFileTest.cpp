// The MVA transfer file of the second application register window: one
// vigency written with its whole tree, read back into the application's
// tables or into an audit database's company tables, refused whole when a
// line is bad or the user stops; the removal of a vigency with its tree;
// the group CSV import and the subitems of a vigency.

#include "CaixasDoPrograma.h"
#include "JanelasAntecTeste.h"

#include "CancelaAoLadoDeGravacao.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "common/ReservaImportacao.h"

#include "common/IniAplicacao.h"
#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/Geralbrevanton_2.h"
#include "common/CadastroPagina.h"
#include "registers/Dmodarquivoscomum.h"
#include "registers/TFrCadastrosApl2.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The file of the tree below, as written by hand (cp1252, CR LF).
const char* const kArquivo[] = {
    "0001|1|1|01/01/2020||TABELA 2020",
    "0002|3|1|BEBIDAS|1",
    "0003|4|3|AGUAS|1.1",
    "0004|5|4|AGUA MINERAL|1.1.1|2201",
    "0005|6|5|Com Alíquota de 4%|1.1.1|40,5",
    "0005|7|5|Com Alíquota de 7%|1.1.1|40",
    "0006|8|5|2201||",
    "0007|9|5|0300100|AGUA|1",
};

QStringList LinhasArquivo() {
    QStringList r;
    for (const char* l : kArquivo) r << U(l);
    return r;
}

QByteArray Bytes(const QStringList& linhas) {
    QByteArray b;
    for (const QString& l : linhas) b += text::Cp1252::encode(l) + "\r\n";
    return b;
}

// The tree of one vigency as its rows' texts, the parents followed through
// the keys: vigency, then group, subgroup, item, each subitem, NCM and CEST
// row under the path that leads to it.
const char* const kArvore =
    "SELECT 'V' || '|' || COALESCE(CAST(V.DATA_INICIO AS VARCHAR(10)), '') || '|' || "
    "COALESCE(CAST(V.DATA_FIM AS VARCHAR(10)), '') || '|' || COALESCE(V.DESCRICAO, '<nulo>') L, 0 O "
    "FROM %1 V WHERE V.CODIGO = %8 "
    "UNION ALL SELECT 'G|' || G.DESCRICAO || '|' || COALESCE(G.ITEM_ANEXO1, '<nulo>'), 1 FROM %2 G "
    "WHERE G.CODVIGENCIA = %8 "
    "UNION ALL SELECT 'S|' || G.DESCRICAO || '>' || S.DESCRICAO || '|' || COALESCE(S.ITEM_ANEXO1, '<nulo>'), 2 "
    "FROM %3 S JOIN %2 G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = %8 "
    "UNION ALL SELECT 'I|' || S.DESCRICAO || '>' || I.DESCRICAO || '|' || I.ITEM_ANEXO1 || '|' || I.NCM_ANEXO1, 3 "
    "FROM %4 I JOIN %3 S ON S.CODIGO = I.CODSUBGRUPO JOIN %2 G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = %8 "
    "UNION ALL SELECT 'U|' || I.DESCRICAO || '>' || U.DESCRICAO || '|' || U.ITEM_ANEXO1 || '|' || "
    "CAST(U.MVA AS NUMERIC(9,2)), 4 "
    "FROM %5 U JOIN %4 I ON I.CODIGO = U.CODITEM JOIN %3 S ON S.CODIGO = I.CODSUBGRUPO "
    "JOIN %2 G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = %8 "
    "UNION ALL SELECT 'N|' || I.DESCRICAO || '>' || N.NCM || '|' || COALESCE(N.ITEM_ANEXO1, '<nulo>') || '|' || "
    "COALESCE(CAST(N.CONTROLE AS VARCHAR(11)), '<nulo>'), 5 "
    "FROM %6 N JOIN %4 I ON I.CODIGO = N.CODITEM JOIN %3 S ON S.CODIGO = I.CODSUBGRUPO "
    "JOIN %2 G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = %8 "
    "UNION ALL SELECT 'C|' || I.DESCRICAO || '>' || C.CEST || '|' || COALESCE(C.OBS, '<nulo>') || '|' || "
    "COALESCE(CAST(C.CONTROLE AS VARCHAR(11)), '<nulo>'), 6 "
    "FROM %7 C JOIN %4 I ON I.CODIGO = C.CODITEM JOIN %3 S ON S.CODIGO = I.CODSUBGRUPO "
    "JOIN %2 G ON G.CODIGO = S.CODGRUPO WHERE G.CODVIGENCIA = %8 "
    "ORDER BY 2, 1";

const QStringList kArvoreEsperada{
    "V|2020-01-01||TABELA 2020",
    "G|BEBIDAS|1",
    "S|BEBIDAS>AGUAS|1.1",
    "I|AGUAS>AGUA MINERAL|1.1.1|2201",
    U("U|AGUA MINERAL>Com Alíquota de 4%|1.1.1|40.50"),
    U("U|AGUA MINERAL>Com Alíquota de 7%|1.1.1|40.00"),
    "N|AGUA MINERAL>2201|<nulo>|<nulo>",
    "C|AGUA MINERAL>0300100|AGUA|1",
};

const QStringList kTabelasApl{"AA0140MVA_VIGENCIA", "AA0141MVA_GR",       "AA0142MVA_SUBGR",  "AA0143MVA_ITENS",
                              "AA0144MVA_SUBITENS", "AA0145MVA_IT_NCM",   "AA0146MVA_IT_CEST"};
const QStringList kTabelasAud{"AUD_100MVA_VIGENCIA", "AUD_101MVA_GR",      "AUD_102MVA_SUBGR",  "AUD_103MVA_ITENS",
                              "AUD_103MVA_SUBITENS", "AUD_1031MVA_IT_NCM", "AUD_1032MVA_IT_CEST"};

class MvaTransferencia : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        anteriorIni = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(pasta.file(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
        anteriorComum = dmarquivosComum;
        comum = std::make_unique<TdmarquivosComum>();
        dmarquivosComum = comum.get();
        for (const char* t : {"AA0147MVA_IT_PROTOC", "AA0146MVA_IT_CEST", "AA0145MVA_IT_NCM", "AA0144MVA_SUBITENS",
                              "AA0143MVA_ITENS", "AA0142MVA_SUBGR", "AA0141MVA_GR", "AA0140MVA_VIGENCIA"})
            Sql(apl, QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Vigency 1 "TABELA 2020" > group 3 > subgroup 4 > item 5 with
        // subitems 6 and 7, NCM row 8, CEST row 9 and protocol row 10.
        Sql(apl, "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                 "VALUES (1, 1, '2020-01-01', NULL, 'TABELA 2020')");
        Sql(apl, "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (3, 1, 'BEBIDAS', '1')");
        Sql(apl, "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (4, 3, 'AGUAS', '1.1')");
        Sql(apl, "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
                 "VALUES (5, 4, 'AGUA MINERAL', '1.1.1', '2201')");
        Sql(apl, U("INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) "
                   "VALUES (6, 5, 'Com Alíquota de 4%', '1.1.1', 40.5)"));
        Sql(apl, U("INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) "
                   "VALUES (7, 5, 'Com Alíquota de 7%', '1.1.1', 40)"));
        Sql(apl, "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM, ITEM_ANEXO1, CONTROLE) VALUES (8, 5, '2201', NULL, NULL)");
        Sql(apl, "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST, OBS, CONTROLE) VALUES (9, 5, '0300100', 'AGUA', 1)");
        Sql(apl, "INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO, CONTROLE) VALUES (10, 5, 1, NULL)");
        for (const QString& t : kTabelasApl) Sql(apl, QStringLiteral("SET GENERATOR GEN_") + t + QStringLiteral(" TO 20"));
        w = std::make_unique<TFrCadastrosApl2>();
        w->MostraModal = [] { return 2; };
        w->MostraVigenciasMva(QString());
    }
    void TearDown() override {
        w.reset();
        dmarquivosComum = anteriorComum;
        comum.reset();
        IniAplicacao = anteriorIni;
        JanelaAntec::TearDown();
    }
    QString Escreve(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = pasta.file(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    QByteArray Le(const QString& caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }
    QStringList Arvore(fb::Database& db, const QStringList& tabelas, int vigencia) {
        QString sql = QLatin1String(kArvore);
        for (const QString& t : tabelas) sql = sql.arg(t);
        sql = sql.arg(vigencia);
        QStringList r;
        for (const QString& l : Linhas(db, sql)) r << l.section(QLatin1Char('|'), 0, -2);
        return r;
    }
    int Conta(fb::Database& db, const QString& tabela) {
        return Linhas(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt();
    }
    QStringList Codigos(fb::Database& db, const QString& tabela) {
        return Linhas(db, QStringLiteral("SELECT CODIGO FROM ") + tabela + QStringLiteral(" ORDER BY CODIGO"));
    }
    // The value of the table's key generator next to its highest CODIGO.
    QString GeneratorEMaximo(fb::Database& db, const QString& tabela) {
        return Linhas(db, QStringLiteral("SELECT GEN_ID(GEN_") + tabela + QStringLiteral(", 0) || '/' || "
                                                                               "COALESCE(MAX(CODIGO), 0) FROM ") + tabela)
            .value(0);
    }
    // Every row of the seven application tables, to see that nothing moved.
    QStringList Tudo(fb::Database& db, const QStringList& tabelas) {
        QStringList r;
        for (const QString& t : tabelas) r << t + QLatin1Char(':') + Codigos(db, t).join(QLatin1Char(','));
        return r;
    }
    void Vigencia(int codigo) {
        ASSERT_NE(w->DBGrid44->dataSource(), nullptr);
        ASSERT_TRUE(w->DBGrid44->DataSet()->Locate(QStringLiteral("CODIGO"), codigo)) << codigo;
    }
    QStringList Perguntas() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Question) r << s.text;
        return r;
    }
    // Runs f, the text of what it raised ("" when nothing).
    template <class F>
    static QString Falha(F f) {
        try {
            f();
        } catch (const std::exception& e) {
            return registros::TextoFalha(e);
        }
        return QString();
    }

    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* anteriorIni = nullptr;
    std::unique_ptr<TdmarquivosComum> comum;
    TdmarquivosComum* anteriorComum = nullptr;
    std::unique_ptr<TFrCadastrosApl2> w;
};

}  // namespace

TEST_F(MvaTransferencia, PassaTxtWritesTheVigencyLineByLineUnderItsYear) {
    GravaDirExportaMvaApl(pasta.path());
    const QString arquivo = pasta.file("saida/ExportaCadMvaApl_2020.TXT");
    QDir().mkpath(QFileInfo(arquivo).path());
    dialogos.answerSaveFile(arquivo).answerNo();
    Vigencia(1);
    w->Button81Click();
    EXPECT_EQ(Le(arquivo), Bytes(LinhasArquivo()));
    const auto& shown = dialogos.shown();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(shown[0].defaultName, "ExportaCadMvaApl_2020.TXT");
    EXPECT_EQ(QDir(shown[0].folder), QDir(pasta.path()));
    EXPECT_TRUE(Perguntas().value(0).startsWith(U("registros exportados. Quer vê-los")));
    // The folder chosen is the one the next dialog starts in.
    EXPECT_EQ(QDir(LeDirObtemMva()), QDir(QFileInfo(arquivo).path()));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();

    // A vigency without groups is its own line alone; a text holding "|"
    // or a line break is written as the file can carry it, and said so.
    Sql(apl, "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
             "VALUES (2, 2, '2021-03-01', '2021-12-31', ' A|B' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'C ')");
    w->MostraVigenciasMva(QString());
    Vigencia(2);
    const QString segundo = pasta.file("saida/2021.TXT");
    dialogos.clear();
    dialogos.answerSaveFile(segundo).answerNo();
    w->Button81Click();
    EXPECT_EQ(Le(segundo), Bytes({"0001|2|2|01/03/2021|31/12/2021|A/B C"}));
    EXPECT_EQ(dialogos.shown().value(0).defaultName, "ExportaCadMvaApl_2021.TXT");
    EXPECT_EQ(Mensagens(), QStringList{U("1 \"|\" gravado(s) como \"/\" e 1 quebra(s) de linha gravada(s) como um espaço")});

    // A cancelled dialog writes nothing.
    dialogos.clear();
    dialogos.answerSaveFile(QString());
    QFile::remove(segundo);
    w->Button81Click();
    EXPECT_FALSE(QFile::exists(segundo));

    // A second group and a second item: each row comes after its parent's
    // other children, whatever the order of the keys.
    Sql(apl, "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (11, 1, 'DOCES', '2')");
    Sql(apl, "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (12, 4, 'AGUA TONICA', '1.1.2')");
    Sql(apl, "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (13, 12, '0300200')");
    Sql(apl, "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (2, 12, '0300300')");
    Vigencia(1);
    dialogos.clear();
    dialogos.answerSaveFile(arquivo).answerNo();
    w->Button81Click();
    EXPECT_EQ(Le(arquivo), Bytes(LinhasArquivo() + QStringList{"0004|12|4|AGUA TONICA|1.1.2|", "0007|2|12|0300300||",
                                                               "0007|13|12|0300200||", "0002|11|1|DOCES|2"}));
}

// Where no program of the machine opens the file, the export says where it
// lies instead of offering to show it, and opens nothing.
TEST_F(MvaTransferencia, PassaTxtWithNoProgramToOpenTheFileSaysWhereItLies) {
    QStringList abertos;
    const auto abridor = Rotinasgerais::DefineAbridorArquivo([&](const QString& c) { abertos << c; });
    const auto programa = Rotinasgerais::DefineProgramaParaAbrir([] { return false; });
    const QString arquivo = pasta.file("ExportaCadMvaApl_2020.TXT");
    dialogos.answerSaveFile(arquivo);
    Vigencia(1);
    w->Button81Click();
    Rotinasgerais::DefineProgramaParaAbrir(programa);
    Rotinasgerais::DefineAbridorArquivo(abridor);
    EXPECT_EQ(Le(arquivo), Bytes(LinhasArquivo()));
    EXPECT_TRUE(Perguntas().isEmpty()) << Perguntas().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), QStringList{U("registros exportados.\nnenhum programa desta máquina abre o arquivo "
                                         "ExportaCadMvaApl_2020.TXT.\nO arquivo está em:\n") +
                                       QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath())});
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(MvaTransferencia, ObtemTxtAddsACopyOfTheTreeUnderNewKeys) {
    const QString arquivo = Escreve("ExportaCadMvaApl.TXT", Bytes(LinhasArquivo()));
    ASSERT_EQ(Arvore(apl, kTabelasApl, 1), kArvoreEsperada);
    // The file's vigency is already there: named, and a second copy only on Yes.
    const QString pergunta = U("o banco de dados já tem:\nvigência 1 (TABELA 2020, de 01/01/2020 a ), igual à da linha 1"
                               "\n\nimporta outra cópia com todos os seus registros?");
    const QStringList antes = Tudo(apl, kTabelasApl);
    dialogos.answerOpenFile(arquivo).answerNo();
    w->Button192Click();
    EXPECT_EQ(dialogos.questions(), QStringList{pergunta});
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Tudo(apl, kTabelasApl), antes);
    EXPECT_EQ(GeneratorEMaximo(apl, "AA0140MVA_VIGENCIA"), "20/1");

    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes();
    w->Button192Click();
    EXPECT_EQ(dialogos.questions(), QStringList{pergunta});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Mensagens(), (QStringList{U("operação bem sucedida"), U("concluído")}));
    // The new keys come after the generators' 20; the generators are left
    // at the highest keys.
    EXPECT_EQ(Codigos(apl, "AA0140MVA_VIGENCIA"), (QStringList{"1", "21"}));
    EXPECT_EQ(Codigos(apl, "AA0144MVA_SUBITENS"), (QStringList{"6", "7", "21", "22"}));
    EXPECT_EQ(Arvore(apl, kTabelasApl, 21), kArvoreEsperada);
    EXPECT_EQ(Arvore(apl, kTabelasApl, 1), kArvoreEsperada);
    for (const char* t : {"AA0140MVA_VIGENCIA", "AA0141MVA_GR", "AA0142MVA_SUBGR", "AA0143MVA_ITENS"})
        EXPECT_EQ(GeneratorEMaximo(apl, t), "21/21") << t;
    EXPECT_EQ(GeneratorEMaximo(apl, "AA0144MVA_SUBITENS"), "22/22");
    // The protocols do not travel; NORDEM comes back empty.
    EXPECT_EQ(Codigos(apl, "AA0147MVA_IT_PROTOC"), QStringList{"10"});
    EXPECT_EQ(Linhas(apl, "SELECT COALESCE(NORDEM, -1) FROM AA0140MVA_VIGENCIA WHERE CODIGO = 21"), QStringList{"-1"});
    // The list shows both vigencies again; the folder is kept.
    EXPECT_EQ(w->DBGrid44->DataSet()->RecordCount(), 2);
    EXPECT_EQ(QDir(LeDirObtemMva()), QDir(pasta.path()));
}

// What "Passa TXT" writes reads back whole: every value of every row, the
// texts with their quotes, separators of other files, accents and blanks
// the writer keeps, an MVA of many places, a negative CONTROLE, the empty
// columns as NULL.
TEST_F(MvaTransferencia, WhatPassaTxtWritesObtemTxtReadsBackWhole) {
    Sql(apl, U("UPDATE AA0140MVA_VIGENCIA SET DATA_FIM = '2020-12-31', DESCRICAO = 'TABELA \"2020\"; ÁGUAS' WHERE CODIGO = 1"));
    Sql(apl, U("UPDATE AA0143MVA_ITENS SET DESCRICAO = '  ÁGUA; MINERAL \"SEM GÁS\"  ' WHERE CODIGO = 5"));
    Sql(apl, "UPDATE AA0144MVA_SUBITENS SET MVA = 40.123456789 WHERE CODIGO = 6");
    Sql(apl, "UPDATE AA0144MVA_SUBITENS SET MVA = 0.5, ITEM_ANEXO1 = NULL WHERE CODIGO = 7");
    // A margin the general form would write with an exponent.
    Sql(apl, "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA) VALUES (12, 5, 'MINIMA', NULL, "
             "-0.000001)");
    Sql(apl, "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM, ITEM_ANEXO1, CONTROLE) VALUES (11, 5, '22021000', '1.1.1', -3)");
    // The codes as typed, with their points, come back as typed.
    Sql(apl, "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM, ITEM_ANEXO1, CONTROLE) VALUES (13, 5, '2202.10.00', NULL, NULL)");
    Sql(apl, "UPDATE AA0143MVA_ITENS SET NCM_ANEXO1 = '2201.10.00, 2202; 2203.00.00' WHERE CODIGO = 5");
    Sql(apl, "UPDATE AA0146MVA_IT_CEST SET OBS = NULL, CONTROLE = 2147483647, CEST = '03.001.00' WHERE CODIGO = 9");
    const QString arquivo = pasta.file("ida_e_volta.TXT");
    dialogos.answerSaveFile(arquivo).answerNo();
    w->MostraVigenciasMva(QString());
    Vigencia(1);
    w->Button81Click();
    ASSERT_TRUE(QFile::exists(arquivo));

    for (int i = kTabelasAud.size() - 1; i >= 0; --i) Sql(aud, QStringLiteral("DELETE FROM ") + kTabelasAud[i]);
    for (const QString& t : kTabelasAud) Sql(aud, QStringLiteral("SET GENERATOR GEN_") + t + QStringLiteral(" TO 40"));
    dialogos.clear();
    dialogos.answerOpenFile(arquivo);
    EXPECT_TRUE(dmarquivosComum->ImportaCadMvaApl(2));
    EXPECT_EQ(Mensagens(), QStringList{U("operação bem sucedida")});
    // Every column of every row but the keys, in the order of the rows.
    const char* const colunas[] = {
        "COALESCE(CAST(DATA_INICIO AS VARCHAR(10)), '<nulo>') || '|' || COALESCE(CAST(DATA_FIM AS VARCHAR(10)), "
        "'<nulo>') || '|' || COALESCE(DESCRICAO, '<nulo>')",
        "COALESCE(DESCRICAO, '<nulo>') || '|' || COALESCE(ITEM_ANEXO1, '<nulo>')",
        "COALESCE(DESCRICAO, '<nulo>') || '|' || COALESCE(ITEM_ANEXO1, '<nulo>')",
        "'[' || COALESCE(DESCRICAO, '<nulo>') || ']|' || COALESCE(ITEM_ANEXO1, '<nulo>') || '|' || "
        "COALESCE(NCM_ANEXO1, '<nulo>')",
        "DESCRICAO || '|' || COALESCE(ITEM_ANEXO1, '<nulo>') || '|' || CAST(MVA AS VARCHAR(30))",
        "NCM || '|' || COALESCE(ITEM_ANEXO1, '<nulo>') || '|' || COALESCE(CAST(CONTROLE AS VARCHAR(11)), '<nulo>')",
        "CEST || '|' || COALESCE(OBS, '<nulo>') || '|' || COALESCE(CAST(CONTROLE AS VARCHAR(11)), '<nulo>')",
    };
    for (int t = 0; t < kTabelasApl.size(); ++t) {
        SCOPED_TRACE(kTabelasApl[t].toStdString());
        const QString sql = QStringLiteral("SELECT ") + QLatin1String(colunas[t]) + QStringLiteral(" FROM %1 ORDER BY CODIGO");
        const QStringList escritas = Linhas(apl, sql.arg(kTabelasApl[t]));
        EXPECT_FALSE(escritas.isEmpty());
        EXPECT_EQ(Linhas(aud, sql.arg(kTabelasAud[t])), escritas);
    }
}

TEST_F(MvaTransferencia, ObtemTxtOfTheAuditFillsTheCompanyTablesAndSetsTheirGenerators) {
    for (int i = kTabelasAud.size() - 1; i >= 0; --i) Sql(aud, QStringLiteral("DELETE FROM ") + kTabelasAud[i]);
    Sql(aud, "DELETE FROM AUD_106MVA_CONJUNTO");
    for (const QString& t : kTabelasAud) Sql(aud, QStringLiteral("SET GENERATOR GEN_") + t + QStringLiteral(" TO 40"));
    dialogos.answerOpenFile(Escreve("f.TXT", Bytes(LinhasArquivo())));
    EXPECT_TRUE(dmarquivosComum->ImportaCadMvaApl(2));
    EXPECT_EQ(Mensagens(), QStringList{U("operação bem sucedida")});
    EXPECT_EQ(Codigos(aud, "AUD_100MVA_VIGENCIA"), QStringList{"41"});
    EXPECT_EQ(Arvore(aud, kTabelasAud, 41), kArvoreEsperada);
    for (const QString& t : kTabelasAud)
        EXPECT_EQ(GeneratorEMaximo(aud, t), t == "AUD_103MVA_SUBITENS" ? "42/42" : "41/41") << t.toStdString();
    // The rate sets, untouched and empty, have their generator at 0.
    EXPECT_EQ(GeneratorEMaximo(aud, "AUD_106MVA_CONJUNTO"), "0/0");
    // Nothing went to the application's tables.
    EXPECT_EQ(Codigos(apl, "AA0140MVA_VIGENCIA"), QStringList{"1"});
}

namespace {

// The line ends a file is written with: one for every line, or LF, CR and
// CR LF taking turns.
struct FinsDeLinhaMva {
    const char* nome;
    QList<QByteArray> fins;
};

const FinsDeLinhaMva kFinsMva[] = {
    {"cr", {"\r"}},
    {"lf", {"\n"}},
    {"mistura", {"\n", "\r", "\r\n"}},
};

class MvaTransferenciaFins : public MvaTransferencia, public ::testing::WithParamInterface<FinsDeLinhaMva> {};

}  // namespace

// The transfer file under every line end fills the company tables with the
// tree it holds with CR LF.
TEST_P(MvaTransferenciaFins, TheFileGivesTheSameTreeWhateverEndsItsLines) {
    for (int i = kTabelasAud.size() - 1; i >= 0; --i) Sql(aud, QStringLiteral("DELETE FROM ") + kTabelasAud[i]);
    Sql(aud, "DELETE FROM AUD_106MVA_CONJUNTO");
    for (const QString& t : kTabelasAud) Sql(aud, QStringLiteral("SET GENERATOR GEN_") + t + QStringLiteral(" TO 40"));
    const QStringList linhas = LinhasArquivo();
    QByteArray conteudo;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        conteudo += text::Cp1252::encode(linhas.at(i)) + GetParam().fins.at(i % GetParam().fins.size());
    dialogos.answerOpenFile(Escreve("fins.TXT", conteudo));
    EXPECT_TRUE(dmarquivosComum->ImportaCadMvaApl(2));
    EXPECT_EQ(Mensagens(), QStringList{U("operação bem sucedida")});
    EXPECT_EQ(Codigos(aud, "AUD_100MVA_VIGENCIA"), QStringList{"41"});
    EXPECT_EQ(Arvore(aud, kTabelasAud, 41), kArvoreEsperada);
}

INSTANTIATE_TEST_SUITE_P(Fins, MvaTransferenciaFins, ::testing::ValuesIn(kFinsMva),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MvaTransferencia, ABadLineRefusesTheWholeFileAndIsNamed) {
    struct Caso {
        const char* nome;
        std::function<void(QStringList&)> muda;
        const char* trecho;  // in the refusal
        const char* ausente = nullptr;  // not in it
    };
    const Caso casos[] = {
        {"an MVA with a decimal point", [](QStringList& l) { l[4] = U("0005|6|5|X|1.1.1|40.5"); },
         "linha 5: campo 6 (MVA): '40.5' não é um número"},
        {"an unknown record type", [](QStringList& l) { l.insert(6, "0009|1|2|3"); },
         "linha 7: campo 1 (TIPO): tipo de registro (0009) não previsto"},
        {"a subgroup without its group", [](QStringList& l) { l.removeAt(1); },
         "linha 2: registro 0003 sem um registro 0002 antes dele"},
        // A group refused for its fields is no missing parent of the rows under it.
        {"a group short of a field", [](QStringList& l) { l[1] = "0002|3|1|BEBIDAS"; },
         "linha 2: 4 campo(s), o leiaute pede 5", "sem um registro"},
        // A line of no type is no parent: the rows after it are named.
        {"a group of no type", [](QStringList& l) { l[1] = "0020|3|1|BEBIDAS|1"; },
         "linha 3: registro 0003 sem um registro 0002 antes dele"},
        {"a field too few", [](QStringList& l) { l[6] = "0006|8|5|2201|"; },
         "linha 7: 5 campo(s), o leiaute pede 6"},
        {"a date that is no day", [](QStringList& l) { l[0] = "0001|1|1|31/02/2020||X"; },
         "linha 1: campo 4 (DATA_INICIO): '31/02/2020' não é uma data",
         // The lines below a refused one are not named for a parent it was.
         "sem um registro"},
        {"a CONTROLE beyond an INTEGER", [](QStringList& l) { l[6] = "0006|8|5|2201||2147483648"; },
         "linha 7: campo 6 (CONTROLE): '2147483648' não cabe numa coluna de número inteiro"},
        {"an NCM longer than its column", [](QStringList& l) { l[6] = "0006|8|5|" + QString(21, QLatin1Char('2')) + "||"; },
         "linha 7: campo 4 (NCM): código de 21 caracteres, a coluna guarda até 20"},
        // An NCM, a CEST and the NCMs of an item are codes, kept as typed.
        {"an NCM with a letter", [](QStringList& l) { l[6] = "0006|8|5|22O1||"; },
         "linha 7: campo 4 (NCM): '22O1' não é um código de dígitos"},
        {"a CEST of a word", [](QStringList& l) { l[7] = "0007|9|5|VER OBS|AGUA|"; },
         "linha 8: campo 4 (CEST): 'VER OBS' não é um código de dígitos"},
        {"an item's NCMs with a word among them", [](QStringList& l) { l[3] = "0004|5|4|AGUA MINERAL|1.1.1|2201, OUTRAS"; },
         "linha 4: campo 6 (NCM_ANEXO1): '2201, OUTRAS' não é uma lista de códigos de dígitos"},
        {"a CONTROLE with decimals", [](QStringList& l) { l[7] = "0007|9|5|0300100|AGUA|1,5"; },
         "linha 8: campo 6 (CONTROLE): '1,5' não é um número inteiro"},
        {"a subitem without its description", [](QStringList& l) { l[5] = "0005|7|5| |1.1.1|40"; },
         "linha 6: campo 4 (DESCRICAO): vazio"},
        {"a subitem description of control characters", [](QStringList& l) { l[5] = U("0005|7|5|\x01\x02|1.1.1|40"); },
         "linha 6: campo 4 (DESCRICAO): vazio"},
        // Raw bytes of a binary line are not put into the message.
        {"a binary line", [](QStringList& l) { l.insert(2, U("PK\x03\x04\x14\x00\x08|\x01\x02")); },
         "linha 3: campo 1 (TIPO): tipo de registro (PK...) não previsto"},
        {"a line of control bytes", [](QStringList& l) { l.insert(2, U("\x01\x02X|Y")); },
         "tipo de registro (sem texto legível) não previsto"},
        {"a long unknown type", [](QStringList& l) { l.insert(2, QString(30, QLatin1Char('Z'))); },
         "tipo de registro (ZZZZZZZZZZZZZZZZZZZZ...) não previsto"},
        // A NUL is no text of a value, nor a blank of a line.
        {"a NUL byte inside a description", [](QStringList& l) { l[5].replace(QLatin1Char('q'), QChar(0)); },
         "linha 6: byte NUL na posição 17"},
        {"a NUL byte after the last field", [](QStringList& l) { l[7] += QChar(0); },
         "linha 8: byte NUL na posição 24"},
        {"a line of NUL bytes", [](QStringList& l) { l.insert(3, QString(4, QChar(0))); },
         "linha 4: byte NUL na posição 1"},
    };
    const QStringList antes = Tudo(apl, kTabelasApl);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList linhas = LinhasArquivo();
        c.muda(linhas);
        dialogos.clear();
        dialogos.answerOpenFile(Escreve("ruim.TXT", Bytes(linhas)));
        const QString falha = Falha([&] { w->Button192Click(); });
        EXPECT_TRUE(falha.contains(U(c.trecho))) << falha.toStdString();
        if (c.ausente) EXPECT_FALSE(falha.contains(U(c.ausente))) << falha.toStdString();
        EXPECT_TRUE(falha.contains(U("não foi importado, nada foi gravado"))) << falha.toStdString();
        EXPECT_EQ(Tudo(apl, kTabelasApl), antes);
        EXPECT_EQ(GeneratorEMaximo(apl, "AA0140MVA_VIGENCIA"), "20/1");
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    }
}

// A file whose last line has no end says so with the line's number,
// whatever ends its other lines. Its form cannot tell that line whole (an
// empty CONTROLE after its separator, a whole number closing it, a line cut
// short of its fields): the lines before it go in, the line is left out and
// the message of success names it.
TEST_F(MvaTransferencia, ALastLineWithoutItsEndIsNamedWhetherTheFileGoesInOrNot) {
    const QString aviso = U("linha 8: última linha sem fim de linha: o arquivo pode estar cortado");
    const QString deFora = U("; a linha ficou de fora, as anteriores foram lidas");
    const struct {
        const char* nome;
        QByteArray fim;
        QString ultima;
        bool semFim;
        const char* deixada;  // nullptr: the line goes in
    } casos[] = {
        {"an empty control, CR LF", "\r\n", "0007|9|5|0300100|AGUA|", true,
         "linha 8: campo 6 (CONTROLE): vazio, último da linha: a linha pode estar incompleta\n"},
        {"an empty control, LF", "\n", "0007|9|5|0300100|AGUA|", true,
         "linha 8: campo 6 (CONTROLE): vazio, último da linha: a linha pode estar incompleta\n"},
        {"an empty control, CR", "\r", "0007|9|5|0300100|AGUA|", true,
         "linha 8: campo 6 (CONTROLE): vazio, último da linha: a linha pode estar incompleta\n"},
        {"closed by a whole number, LF", "\n", "0007|9|5|0300100|AGUA|1", true,
         "linha 8: campo 6 (CONTROLE): '1', número inteiro último da linha: pode estar incompleto\n"},
        {"cut inside its fields, LF", "\n", "0007|9|5|0300100|AG", true, "linha 8: 5 campo(s), o leiaute pede 6\n"},
        {"ended", "\r\n", "0007|9|5|0300100|AGUA|1\r\n", false, nullptr},
        // Blanks after the last record are a line without its end too.
        {"blanks without an end after it", "\r\n", "0007|9|5|0300100|AGUA|1\r\n  ", true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList antes = Tudo(apl, kTabelasApl);
        QStringList linhas = LinhasArquivo();
        linhas.removeLast();
        QByteArray conteudo;
        for (const QString& l : linhas) conteudo += text::Cp1252::encode(l) + c.fim;
        conteudo += text::Cp1252::encode(c.ultima);
        dialogos.clear();
        dialogos.answerOpenFile(Escreve("cortado.TXT", conteudo)).answerYes();
        const QString falha = Falha([&] { dmarquivosComum->ImportaCadMvaApl(1); });
        EXPECT_EQ(falha, QString());
        if (!c.deixada) {
            const QString semFim = c.ultima.endsWith(QLatin1Char(' ')) ? QString(aviso).replace("linha 8", "linha 9") : aviso;
            EXPECT_EQ(Mensagens(), QStringList{U("operação bem sucedida") + (c.semFim ? "\n\n" + semFim : QString())});
            EXPECT_EQ(Conta(apl, "AA0146MVA_IT_CEST"), 2);
        } else {
            EXPECT_EQ(Mensagens(), QStringList{U("operação bem sucedida\n\n") + U(c.deixada) + aviso + deFora});
            EXPECT_EQ(Conta(apl, "AA0146MVA_IT_CEST"), 1);
        }
        // The rows the import added go, the deepest level first.
        for (qsizetype i = antes.size() - 1; i >= 0; --i) {
            const QString tabela = antes[i].section(QLatin1Char(':'), 0, 0);
            const QString codigos = antes[i].section(QLatin1Char(':'), 1);
            Sql(apl, QStringLiteral("DELETE FROM ") + tabela +
                         (codigos.isEmpty() ? QString() : QStringLiteral(" WHERE CODIGO NOT IN (") + codigos + QLatin1Char(')')));
        }
        EXPECT_EQ(Tudo(apl, kTabelasApl), antes);
    }
}

// A field of five million bytes (a file of another kind chosen by mistake)
// is quoted by its first characters and its length in the refusal, and the
// program's own box comes up at once.
TEST_F(MvaTransferencia, ALineOfMegabytesIsQuotedCutAndTheRefusalsBoxComesUpAtOnce) {
    QStringList linhas = LinhasArquivo();
    linhas[0] = "0001|1|1|" + QString(5000000, QLatin1Char('9')) + "||TABELA 2020";
    const QStringList antes = Tudo(apl, kTabelasApl);
    testsupport::CaixasDoPrograma caixas(Escreve("enorme.TXT", Bytes(linhas)));
    ui::DialogsScope escopo(caixas);
    w->Button192->click();
    ASSERT_EQ(caixas.caixas.size(), 1);
    const auto& caixa = caixas.caixas.first();
    ASSERT_GE(caixa.ms, 0) << "the box came up";
    EXPECT_LT(caixa.ms, 1000) << "the box came up after " << caixa.ms << " ms";
    EXPECT_TRUE(caixa.texto.contains(U("linha 1: campo 4 (DATA_INICIO): '") + QString(100, QLatin1Char('9')) +
                                     U("… (5000000 caracteres)' não é uma data")))
        << caixa.texto.left(400).toStdString();
    EXPECT_LT(caixa.texto.size(), 1000);
    EXPECT_EQ(Tudo(apl, kTabelasApl), antes);
}

TEST_F(MvaTransferencia, AStopOrARefusedRowWritesNothing) {
    const QStringList antes = Tudo(apl, kTabelasApl);
    // Stopped before the third row.
    dmarquivosComum->AoGravarLinha = [](int feitas) {
        if (feitas == 2) dmarquivosComum->Interrompe();
    };
    // Yes to a second copy of the vigency already there.
    dialogos.answerOpenFile(Escreve("a.TXT", Bytes(LinhasArquivo()))).answerYes();
    EXPECT_FALSE(dmarquivosComum->ImportaCadMvaApl(1));
    EXPECT_EQ(Mensagens(), QStringList{U("importação interrompida: nada foi gravado")});
    EXPECT_EQ(Tudo(apl, kTabelasApl), antes);
    dmarquivosComum->AoGravarLinha = {};

    // The database refuses the CEST row: the rows before it are undone.
    Sql(apl, "CREATE EXCEPTION E_RECUSA_CEST 'CEST recusado'");
    Sql(apl, "CREATE TRIGGER T_RECUSA_CEST FOR AA0146MVA_IT_CEST BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA_CEST; END");
    dialogos.clear();
    dialogos.answerOpenFile(Escreve("b.TXT", Bytes(LinhasArquivo()))).answerYes();
    const QString falha = Falha([&] { dmarquivosComum->ImportaCadMvaApl(1); });
    EXPECT_TRUE(falha.contains("linha 8: ")) << falha.toStdString();
    EXPECT_TRUE(falha.contains("CEST recusado")) << falha.toStdString();
    EXPECT_EQ(Tudo(apl, kTabelasApl), antes);

    // A cancelled dialog does nothing.
    dialogos.clear();
    dialogos.answerOpenFile(QString());
    EXPECT_FALSE(dmarquivosComum->ImportaCadMvaApl(1));
    EXPECT_TRUE(Mensagens().isEmpty());
}

// "Cancela" of the waiting window stops the cleanup a killed transfer left
// owed: nothing is written, the error says why, the window is down, and the
// dead run's mark stays for the next reading of the file, which cleans up
// and writes it.
TEST_F(MvaTransferencia, TheCleanupOfAKilledTransferIsCancelledFromTheWaitingWindowAndStaysOwed) {
    QStringList linhas = LinhasArquivo();
    linhas[0] = U("0001|1|1|01/01/2031||TABELA 2031");
    const QString arquivo = Escreve("ExportaCadMvaApl.TXT", Bytes(linhas));
    testsupport::MarcaImportacaoMorta(apl.params(), U("AA0140MVA_VIGENCIA"));
    const QStringList antes = Tudo(apl, kTabelasApl);
    testsupport::CancelaNaJanelaAguarde aguarde;
    {
        SCOPED_TRACE("the import whose cleanup is cancelled");
        dialogos.answerOpenFile(arquivo);
        const QString falha = Falha([&] { dmarquivosComum->ImportaCadMvaApl(1); });
        ASSERT_TRUE(aguarde.Pressionado()) << "the waiting window offered no Cancela";
        EXPECT_TRUE(aguarde.Dito().contains(U("arquivo MORTO.TXT"))) << aguarde.Dito().toStdString();
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(falha.toStdString(),
                  (U("o arquivo ") + arquivo + U(" não foi importado:\n") + ReservaImportacao::TextoLimpezaCancelada())
                      .toStdString());
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
        EXPECT_EQ(Tudo(apl, kTabelasApl), antes);
        EXPECT_EQ(GeneratorEMaximo(apl, "AA0140MVA_VIGENCIA"), "20/1");
        EXPECT_EQ(testsupport::MarcasEmCurso(apl.params()).toStdString(), "AA0140MVA_VIGENCIA: arquivo MORTO.TXT");
    }
    {
        SCOPED_TRACE("the next import");
        dialogos.clear();
        dialogos.answerOpenFile(arquivo);
        EXPECT_TRUE(dmarquivosComum->ImportaCadMvaApl(1));
        EXPECT_EQ(Codigos(apl, "AA0140MVA_VIGENCIA"), (QStringList{"1", "21"}));
        EXPECT_EQ(Codigos(apl, "AA0144MVA_SUBITENS"), (QStringList{"6", "7", "21", "22"}));
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_EQ(testsupport::MarcasEmCurso(apl.params()).toStdString(), "");
        // What the window said of the cleanup stays in the closing message.
        ASSERT_EQ(Mensagens().size(), 1) << Mensagens().join(" | ").toStdString();
        EXPECT_TRUE(Mensagens()[0].startsWith(U("operação bem sucedida\n\nlimpando o que a importação interrompida "
                                                "deixou (arquivo MORTO.TXT, iniciada em ")))
            << Mensagens()[0].toStdString();
    }
}

// Beside another connection's write not committed on the vigencies (the
// key the transfer takes next stored), the transfer waits under the waiting
// window, which names the holder and offers its "Cancela": pressed, the
// transfer stops at the end of its try and nothing of the file is written.
TEST_F(MvaTransferencia, ATransferBesideAnOpenWriteStopsAtTheWaitingWindowsCancela) {
    QStringList linhas = LinhasArquivo();
    linhas[0] = U("0001|1|1|01/01/2031||TABELA 2031");
    const QString arquivo = Escreve("ESPERA.TXT", Bytes(linhas));
    const QStringList antes = Tudo(apl, kTabelasApl);
    testsupport::GravacaoPorConfirmar holder(apl.params(), false, QString());
    ASSERT_TRUE(holder.Abre(U("INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                              "VALUES (21, 2, '2031-01-01', NULL, 'DE OUTRO')")));
    // A run that never hears the press still ends, once the holder lets go.
    std::atomic<bool> terminou{false};
    std::thread salvaguarda([&] {
        for (int i = 0; i < 400 && !terminou.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!terminou.load()) holder.Libera(false);
    });
    bool importou = true;
    qint64 depoisDoCancela = -1;
    bool pressionado = false;
    QString dito;
    {
        testsupport::CancelaNaJanelaAguarde aguarde;
        QElapsedTimer relogio;
        QObject::connect(aguarde.janela.ButtonCancela, &QPushButton::clicked, [&] { relogio.start(); });
        dialogos.answerOpenFile(arquivo);
        importou = dmarquivosComum->ImportaCadMvaApl(1);
        if (relogio.isValid()) depoisDoCancela = relogio.elapsed();
        pressionado = aguarde.Pressionado();
        dito = aguarde.Dito();
    }
    terminou = true;
    salvaguarda.join();
    holder.Termina(false);
    EXPECT_FALSE(importou);
    EXPECT_TRUE(pressionado) << "the waiting window offered no Cancela";
    EXPECT_GE(depoisDoCancela, 0);
    EXPECT_LT(depoisDoCancela, testsupport::kMsAteOFimDaTentativa);
    EXPECT_TRUE(dito.contains(U("aguardando: outro programa gravou em AA0140MVA_VIGENCIA e ainda não terminou: ") +
                              testsupport::DetentorDestePrograma()))
        << dito.toStdString();
    EXPECT_EQ(Mensagens(), QStringList{U("importação interrompida: nada foi gravado")});
    EXPECT_EQ(Tudo(apl, kTabelasApl), antes);
    EXPECT_EQ(testsupport::MarcasEmCurso(apl.params()).toStdString(), "");
}

// A file with no line, or blank lines only, is named empty and touches nothing.
TEST_F(MvaTransferencia, ObtemTxtOfAnEmptyFileSaysSoAndWritesNothing) {
    for (const QByteArray& conteudo : {QByteArray(), QByteArray("\r\n  \r\n\r\n")}) {
        SCOPED_TRACE(conteudo.size());
        dialogos.clear();
        const QString arquivo = Escreve("vazio.TXT", conteudo);
        dialogos.answerOpenFile(arquivo);
        EXPECT_FALSE(dmarquivosComum->ImportaCadMvaApl(1));
        EXPECT_EQ(Mensagens(), QStringList{U("o arquivo ") + arquivo + U(" está vazio: nada foi lido nem gravado")});
        EXPECT_EQ(GeneratorEMaximo(apl, "AA0140MVA_VIGENCIA"), "20/1");
        EXPECT_EQ(Codigos(apl, "AA0140MVA_VIGENCIA"), QStringList{"1"});
    }
}

// The file written in UTF-8, whole or but for a line another program added
// in the code page, is read line by line as it was written, its accents
// whole, and the closing message names the first line in UTF-8.
TEST_F(MvaTransferencia, LinesWrittenInUtf8AreReadAsUtf8AndNamed) {
    QStringList linhas = LinhasArquivo();
    linhas[7] = U("0007|9|5|0300100|ÁGUA|1");
    struct Caso {
        const char* nome;
        int linhaCp1252;  // the line left in the code page (-1: none)
    };
    for (const Caso& c : {Caso{"the whole file", -1}, Caso{"all but its last line", 7}}) {
        SCOPED_TRACE(c.nome);
        for (int i = kTabelasAud.size() - 1; i >= 0; --i) Sql(aud, QStringLiteral("DELETE FROM ") + kTabelasAud[i]);
        dialogos.clear();
        QByteArray bytes;
        for (int i = 0; i < linhas.size(); ++i)
            bytes += (i == c.linhaCp1252 ? text::Cp1252::encode(linhas[i]) : linhas[i].toUtf8()) + "\r\n";
        dialogos.answerOpenFile(Escreve("utf8.TXT", bytes));
        EXPECT_TRUE(dmarquivosComum->ImportaCadMvaApl(2));
        EXPECT_EQ(Mensagens(), QStringList{U("operação bem sucedida\n\nlinha 5: o arquivo está codificado em UTF-8, não "
                                             "em Windows-1252: linhas em UTF-8 lidas como UTF-8")});
        EXPECT_EQ(Linhas(aud, "SELECT DESCRICAO FROM AUD_103MVA_SUBITENS ORDER BY CODIGO"),
                  (QStringList{U("Com Alíquota de 4%"), U("Com Alíquota de 7%")}));
        EXPECT_EQ(Linhas(aud, "SELECT OBS FROM AUD_1032MVA_IT_CEST"), QStringList{U("ÁGUA")});
    }
}

// Characters the store cannot hold, in two descriptions: the file is
// refused before anything is written, each line named with its field and
// the characters, never a "?" stored in their place.
TEST_F(MvaTransferencia, CharactersTheStoreCannotHoldRefuseTheFileNamingLineAndField) {
    for (int i = kTabelasAud.size() - 1; i >= 0; --i) Sql(aud, QStringLiteral("DELETE FROM ") + kTabelasAud[i]);
    QStringList linhas = LinhasArquivo();
    linhas[0] = U("0001|1|1|01/01/2020||TABELA Ω≥\U0001F600 2020");
    linhas[4] = U("0005|6|5|Com Alíquota ≥ 4%|1.1.1|40,5");
    QByteArray bytes;
    for (const QString& l : linhas) bytes += l.toUtf8() + "\r\n";
    dialogos.answerOpenFile(Escreve(U("transfere Ω.TXT"), bytes));
    const QString falha = Falha([&] { dmarquivosComum->ImportaCadMvaApl(2); });
    EXPECT_TRUE(falha.contains(U("não foi importado, nada foi gravado"))) << falha.toStdString();
    for (const char* trecho : {"linha 1: campo 6 (DESCRICAO): caractere(s) fora do Windows-1252: ",
                               "linha 5: campo 4 (DESCRICAO): caractere(s) fora do Windows-1252: "})
        EXPECT_TRUE(falha.contains(U(trecho))) << trecho << " em " << falha.toStdString();
    EXPECT_FALSE(falha.contains(U("sem um registro"))) << falha.toStdString();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(Codigos(aud, "AUD_100MVA_VIGENCIA").isEmpty());
    EXPECT_TRUE(Codigos(aud, "AUD_103MVA_SUBITENS").isEmpty());
}

TEST_F(MvaTransferencia, RemovingAVigencyTakesItsWholeTreeAndNothingElse) {
    // Vigency 2 with a tree of its own: group 13 > subgroup 14 > item 15
    // with subitem 16, NCM row 17, CEST row 18 and protocol row 19.
    Sql(apl, "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DESCRICAO) VALUES (2, 2, '2021-01-01', 'OUTRA')");
    Sql(apl, "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (13, 2, 'G2')");
    Sql(apl, "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (14, 13, 'S2')");
    Sql(apl, "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (15, 14, 'I2')");
    Sql(apl, "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (16, 15, 'U2', 10)");
    Sql(apl, "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (17, 15, '22')");
    Sql(apl, "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (18, 15, '03')");
    Sql(apl, "INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (19, 15, 1)");
    const QStringList tabelas = kTabelasApl + QStringList{"AA0147MVA_IT_PROTOC"};
    const QStringList segunda{"AA0140MVA_VIGENCIA:2", "AA0141MVA_GR:13",      "AA0142MVA_SUBGR:14",
                              "AA0143MVA_ITENS:15",   "AA0144MVA_SUBITENS:16", "AA0145MVA_IT_NCM:17",
                              "AA0146MVA_IT_CEST:18", "AA0147MVA_IT_PROTOC:19"};
    const QStringList tudo = Tudo(apl, tabelas);
    w->MostraVigenciasMva(QString());

    // Answered No: nothing.
    Vigencia(1);
    dialogos.answerNo();
    w->Button138Click();
    EXPECT_EQ(Perguntas().value(0).chopped(1),
              U("exclui registros da vigência (1) TABELA 2020 iniciada em 01/01/2020 e finalizada em "));
    EXPECT_EQ(Tudo(apl, tabelas), tudo);

    // A failure on the last delete, the vigency's own, leaves every row.
    Sql(apl, "CREATE EXCEPTION E_RECUSA_VIG 'vigencia presa'");
    Sql(apl, "CREATE TRIGGER T_RECUSA_VIG FOR AA0140MVA_VIGENCIA BEFORE DELETE AS BEGIN EXCEPTION E_RECUSA_VIG; END");
    dialogos.clear();
    dialogos.answerYes();
    const QString falha = Falha([&] { w->Button138Click(); });
    EXPECT_TRUE(falha.startsWith("ERRO ROTINA FrCadastrosApl2::ExcluiCadMvaApl: ")) << falha.toStdString();
    EXPECT_TRUE(falha.contains("vigencia presa")) << falha.toStdString();
    EXPECT_EQ(Tudo(apl, tabelas), tudo);
    Sql(apl, "DROP TRIGGER T_RECUSA_VIG");

    // Yes: vigency 1 and every row below it go; vigency 2 stays whole.
    Vigencia(1);
    dialogos.clear();
    dialogos.answerYes();
    w->Button138Click();
    EXPECT_EQ(Tudo(apl, tabelas), segunda);
    EXPECT_EQ(Mensagens(), QStringList{U("Operação de exclusão dos registros da vigência concluída")});
    EXPECT_EQ(w->DBGrid44->DataSet()->RecordCount(), 1);
}

TEST_F(MvaTransferencia, AGroupFileGoesUnderTheCurrentVigency) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QStringList grupos;  // DESCRICAO|ITEM_ANEXO1 of the groups of vigency 1 afterwards
        const char* mensagem;
    };
    const Caso casos[] = {
        {"three lines, the last without its annex",
         "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n70;9;SUCOS;2\r\n71;9;CERVEJAS;3\r\n72;9;REFRIGERANTES;\r\n",
         {"BEBIDAS|1", "SUCOS|2", "CERVEJAS|3", "REFRIGERANTES|<nulo>"}, "Operação concluída. Importado 3 registros"},
        {"a header alone", "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n", {"BEBIDAS|1"},
         "Operação concluída. Importado 0 registros"},
        {"the last line whole without its end", "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n70;9;SUCOS;2\r\n71;9;CHAS;4",
         {"BEBIDAS|1", "SUCOS|2", "CHAS|4"},
         "Operação concluída. Importado 2 registros\nlinha 3: última linha sem fim de linha: o arquivo pode estar "
         "cortado"},
        // An empty annex, or a line cut short of its fields, closing a file
        // without its end may be a line cut: left out and named.
        {"the last line without its end and its annex empty",
         "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n70;9;SUCOS;2\r\n71;9;CHAS;", {"BEBIDAS|1", "SUCOS|2"},
         "Operação concluída. Importado 1 registros\nlinha 3: campo 4 (ITEM_ANEXO1): vazio, último da linha: a linha "
         "pode estar incompleta\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado; a linha ficou "
         "de fora, as anteriores foram lidas"},
        {"the last line cut", "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n70;9;SUCOS;2\r\n71;9;CERV",
         {"BEBIDAS|1", "SUCOS|2"},
         "Operação concluída. Importado 1 registros\nlinha 3: 3 campo(s), o leiaute pede 4\nlinha 3: última linha sem "
         "fim de linha: o arquivo pode estar cortado; a linha ficou de fora, as anteriores foram lidas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(apl, "DELETE FROM AA0141MVA_GR WHERE CODIGO <> 3");
        w->MostraVigenciasMva(QString());
        Vigencia(1);
        dialogos.clear();
        const QString arquivo = Escreve("EXPORTA_GRUPOS_MVA.CSV", c.conteudo);
        dialogos.answerOpenFile(arquivo).answerYes();
        w->Button214Click();
        EXPECT_EQ(Perguntas().value(0).chopped(1), QStringLiteral("importa dados de ") + arquivo);
        EXPECT_EQ(Linhas(apl, "SELECT DESCRICAO, COALESCE(ITEM_ANEXO1, '<nulo>') FROM AA0141MVA_GR "
                              "WHERE CODVIGENCIA = 1 ORDER BY CODIGO"),
                  c.grupos);
        EXPECT_EQ(Mensagens(), QStringList{U(c.mensagem)});
    }
    // Answered No: nothing, and no count.
    Sql(apl, "DELETE FROM AA0141MVA_GR WHERE CODIGO <> 3");
    dialogos.clear();
    dialogos.answerOpenFile(Escreve("g.CSV", casos[0].conteudo)).answerNo();
    w->Button214Click();
    EXPECT_EQ(Conta(apl, "AA0141MVA_GR"), 1);
    EXPECT_TRUE(Mensagens().isEmpty());
    // A NUL in a line, an open quote: the file refused before the question,
    // naming the line, nothing stored.
    const struct {
        const char* nome;
        QByteArray conteudo;
        const char* recusa;
    } ruins[] = {
        {"NUL", QByteArray("CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n70;9;SU#COS;2\r\n").replace('#', '\0'),
         "linha 2: byte NUL na posição 8"},
        {"open quote", "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1\r\n70;9;\"SUCOS;2\r\n71;9;CHAS;3\r\n",
         "linha 2: campo 3 (DESCRICAO): aspas sem fechamento até o fim da linha"},
    };
    for (const auto& r : ruins) {
        SCOPED_TRACE(r.nome);
        dialogos.clear();
        const QString ruim = Escreve("n.CSV", r.conteudo);
        dialogos.answerOpenFile(ruim);
        const QString falha = Falha([&] { w->Button214Click(); });
        EXPECT_TRUE(falha.startsWith(QStringLiteral("arquivo ") + ruim + U(" recusado, nada foi gravado: ") + U(r.recusa)))
            << falha.toStdString();
        EXPECT_TRUE(Perguntas().isEmpty());
        EXPECT_EQ(Conta(apl, "AA0141MVA_GR"), 1);
    }
}

TEST_F(MvaTransferencia, TheSubitemsOfAVigencyCarryItsHeader) {
    Vigencia(1);
    w->Button63Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_13);
    EXPECT_EQ(Grade(w->DBGrid13, {"CODIGO", "DESCR_SUBITEM", "MVA", "DESCR_GRUPO"}),
              (QStringList{U("6|Com Alíquota de 4%|40,5|BEBIDAS"), U("7|Com Alíquota de 7%|40|BEBIDAS")}));
    QStringList cabecalho;
    for (QLabel* l : w->VigenciaSubItens13) cabecalho << l->text();
    EXPECT_EQ(cabecalho, (QStringList{"1", "TABELA 2020", "01/01/2020", ""}));
    w->BitBtn41Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_1);
    EXPECT_EQ(w->DBGrid13->dataSource(), nullptr);
}

TEST_F(MvaTransferencia, PassaTxtOfAllVigenciesOffersOneDialogPerVigencyInTheListsOrder) {
    Sql(apl, "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DESCRICAO) VALUES (2, 2, '2021-03-01', 'B')");
    Sql(apl, "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DESCRICAO) VALUES (3, 3, 'SEM INICIO')");
    w->MostraVigenciasMva(QString());
    const QString a = pasta.file("a.TXT"), c = pasta.file("c.TXT");
    // The second dialog is cancelled: only that vigency is skipped.
    dialogos.answerSaveFile(a).answerNo().answerSaveFile(QString()).answerSaveFile(c).answerNo();
    w->Button94Click();
    QStringList nomes;
    for (const auto& s : dialogos.shown())
        if (s.kind == ui::ScriptedDialogs::Kind::SaveFile) nomes << s.defaultName;
    EXPECT_EQ(nomes, (QStringList{"ExportaCadMvaApl_2020.TXT", "ExportaCadMvaApl_2021.TXT", "ExportaCadMvaApl_-1.TXT"}));
    EXPECT_EQ(Le(a), Bytes(LinhasArquivo()));
    EXPECT_EQ(Le(c), Bytes({"0001|3|3|||SEM INICIO"}));
    // The vigency without a start said why its year is -1.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith(U("erro função Year("))) << Mensagens()[0].toStdString();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

TEST_F(MvaTransferencia, TheButtonsStillBeingWrittenSaySoAndEditaNcmsHasNoAction) {
    w->Button95Click();
    w->Button157Click();
    EXPECT_EQ(Mensagens(), (QStringList{U("rotina em elaboração"), U("rotina em elaboração")}));
    EXPECT_FALSE(w->ButtonEditaNcms->isEnabled());
    for (QPushButton* b : {w->Button81, w->Button192, w->Button63, w->Button16, w->Button232, w->Button94,
                           w->Button100, w->Button125, w->Button130, w->Button139, w->Button138})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(MvaTransferencia, TheQueryWindowsPickersOpenFromTheVigencyPage) {
    // The picker's script: the rows it lists by CODIGO, a double click on
    // the row of `escolha` (none: cancel).
    QStringList abertas;
    QString escolha;
    FrConsultaAplJanela().MostraModal = [&] {
        TFrConsultaApl& j = FrConsultaAplJanela();
        const int pagina = j.PageControl1->ActivePageIndex() + 1;
        abertas << QString::number(pagina);
        fb::Query* q = j.Grade(pagina)->DataSet();
        if (!q || escolha.isEmpty()) return 2;
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName("CODIGO").AsString() == escolha) {
                j.DuploClique(pagina);
                return j.result();
            }
        ADD_FAILURE() << "linha " << escolha.toStdString() << " ausente";
        return 2;
    };
    w->Button16Click();
    w->Button232Click();
    w->Button125Click();
    w->Button100Click();
    EXPECT_EQ(abertas.size(), 4);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    // A CEST row chosen shows its fields.
    escolha = "9";
    w->Button100Click();
    ASSERT_EQ(Mensagens().size(), 1);
    for (const char* l : {"CODIGO: 9", "CODITEM: 5", "CEST: 0300100", "OBS: AGUA", "CONTROLE: 1"})
        EXPECT_TRUE(Mensagens()[0].contains(l)) << l << " em " << Mensagens()[0].toStdString();
    delete FrConsultaApl;
    FrConsultaApl = nullptr;
}

TEST_F(MvaTransferencia, TheSubgroupFilesGoUnderTheCurrentGroupAndComeOutWhole) {
    Vigencia(1);
    w->DBGrid44DblClick();
    ASSERT_TRUE(w->DBGrid21->DataSet()->Locate("CODIGO", 3));
    const QString csv = Escreve("EXPORTA_SUBGRUPOS_MVA.CSV",
                                "CODIGO;CODGRUPO;DESCRICAO;ITEM_ANEXO1\r\n50;60;SUCOS;;X\r\n51;60;CHAS;\r\n");
    dialogos.answerOpenFile(csv).answerYes();
    w->Button213Click();
    EXPECT_EQ(Mensagens(), QStringList{U("Operação concluída. Importado 2 registros")});
    EXPECT_EQ(Linhas(apl, "SELECT DESCRICAO, COALESCE(ITEM_ANEXO1, '<nulo>') FROM AA0142MVA_SUBGR "
                          "WHERE CODGRUPO = 3 ORDER BY CODIGO"),
              (QStringList{"AGUAS|1.1", "SUCOS|<nulo>", "CHAS|<nulo>"}));
    Sql(apl, "DELETE FROM AA0142MVA_SUBGR WHERE CODIGO <> 4");

    // "Passa TXT Único": the file is whole when the user is offered to see it.
    const QString arquivo = pasta.file("exportaMvaSubGRUPO.txt");
    QByteArray visto;
    const Rotinasgerais::AbridorArquivo anterior =
        Rotinasgerais::DefineAbridorArquivo([&](const QString& caminho) { visto = Le(caminho); });
    dialogos.clear();
    dialogos.answerSaveFile(arquivo).answerYes();
    w->Button159Click();
    Rotinasgerais::DefineAbridorArquivo(anterior);
    EXPECT_EQ(dialogos.shown().value(0).defaultName, "exportaMvaSubGRUPO.txt");
    EXPECT_EQ(Perguntas().value(0).chopped(1),
              U("exportação concluída para o arquivo ") + arquivo + U(". Quer vê-lo"));
    EXPECT_EQ(visto, Bytes({"0003|4|3||AGUAS|1.1", "0004|5|4||AGUA MINERAL|1.1.1",
                            U("0005|6|5|Com Alíquota de 4%|1.1.1|40,5"), U("0005|7|5|Com Alíquota de 7%|1.1.1|40"),
                            "0006|8|5|2201|"}));
}

TEST_F(MvaTransferencia, TheSingleFileExportsProposeTheirNames) {
    GravaDirExportaMvaApl(pasta.path());
    const QString um = pasta.file("um.TXT");
    dialogos.answerSaveFile(um).answerNo();
    w->Button130Click();
    EXPECT_EQ(dialogos.shown().value(0).defaultName, "ANEXO_I_COMPLETO.TXT");
    EXPECT_TRUE(Le(um).startsWith("0001|1|01/01/2020||TABELA 2020\r\n0002|3|1|BEBIDAS\r\n")) << Le(um).left(80).toStdString();
    dialogos.clear();
    dialogos.answerSaveFile(QString());
    w->Button139Click();
    EXPECT_EQ(dialogos.shown().value(0).defaultName, "ANEXO_I_COMPLETO_2.TXT");
}
