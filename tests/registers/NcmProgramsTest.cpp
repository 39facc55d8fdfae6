// Two programs reading one NCM file into one application database at once:
// real processes (this test program started again, running only the other
// program's body below) on the tests' Firebird server, each through the NCM
// register window's own import: the text file of the tree and the CSV of
// the unified table.

#include "ModelosBanco.h"
#include "OutrosProgramas.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "registers/TFrCadNcm.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

using testsupport::OutrosProgramas;
using testsupport::ValorDoArquivo;

QString S(const char* t) { return QString::fromUtf8(t); }
const char* kCorpoArvore = "NcmOutroPrograma.DISABLED_ImportaArvore";
const char* kCorpoUnica = "NcmOutroPrograma.DISABLED_ImportaTabelaUnica";

// The row count of every NCM table, one after the other.
const QString kContagens = S(
    "SELECT (SELECT COUNT(*) FROM AA0120NCM_SECOES) || '/' || (SELECT COUNT(*) FROM AA0121NCM_CAPITULOS) || '/' || "
    "(SELECT COUNT(*) FROM AA0122NCM_POSICOES) || '/' || (SELECT COUNT(*) FROM AA0123NCM_SUBPOSIC_5) || '/' || "
    "(SELECT COUNT(*) FROM AA0123NCM_SUBPOSIC_6) || '/' || (SELECT COUNT(*) FROM AA0124NCM_ITENS) || '/' || "
    "(SELECT COUNT(*) FROM AA0125NCM_SUBITENS) || '/' || (SELECT COUNT(*) FROM AA0123NCM_SUBPOSICOES) || '/' || "
    "(SELECT COUNT(*) FROM AA0129NCM_CADNCM) FROM RDB$DATABASE");

// Scripted dialogs that, on a message starting with the text given, wait
// to be let go before answering it.
class DialogosQueParam : public ui::ScriptedDialogs {
public:
    std::function<void(const QString&)> AntesDaMensagem;
    void Message(const QString& text, const QString& title, Icon icon) override {
        if (AntesDaMensagem) AntesDaMensagem(text);
        ui::ScriptedDialogs::Message(text, title, icon);
    }
};

// The other program's run of one window import: the application database
// of its environment opened with the query module on it, the import done by
// acao, and the last message shown (or the failure thrown) reported.
void RodaNaJanela(DialogosQueParam& dialogos, const std::function<void(TFrCadNcm&)>& acao) {
    fb::ConnectParams p;
    p.databaseName = testsupport::OutroBanco();
    p.password = testsupport::OutroSenha();
    ASSERT_FALSE(p.databaseName.isEmpty());
    testsupport::ProgramFolder programa;
    ui::DialogsScope escopo{dialogos};
    fb::Database apl(p);
    apl.Open();
    apl.DefaultTransaction().StartTransaction();
    Tdmarquivosapl dm;
    dm.AtribuiDb(&apl, &apl.DefaultTransaction());
    dmarquivosapl = &dm;
    QString falha;
    {
        TFrCadNcm janela;
        try {
            acao(janela);
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
    }
    dmarquivosapl = nullptr;
    dm.AtribuiDb(nullptr, nullptr);
    apl.DefaultTransaction().Commit();
    apl.Close();
    const QStringList mensagens = dialogos.messages();
    QString ultima = mensagens.isEmpty() ? QString() : mensagens.last();
    testsupport::OutroRelata({S("MENSAGEM ") + ultima.replace(u'\n', u' '), S("FALHA ") + falha.replace(u'\n', u' ')});
}

// A new application database in the folder with empty NCM tables, as the
// server reaches it; local is the file's own path.
QString BancoSemNcm(const OutrosProgramas& d, const QString& nome, QString& local) {
    EXPECT_TRUE(CopiaAplicacaoModelo(d.Pasta(), nome));
    local = d.Arquivo(nome);
    fb::ConnectParams p;
    p.databaseName = local;
    p.password = QStringLiteral("masterkey");
    fb::Database db(p);
    db.Open();
    db.DefaultTransaction().StartTransaction();
    for (const char* t : {"AA0125NCM_SUBITENS", "AA0124NCM_ITENS", "AA0123NCM_SUBPOSIC_6", "AA0123NCM_SUBPOSIC_5",
                          "AA0123NCM_SUBPOSICOES", "AA0122NCM_POSICOES", "AA0121NCM_CAPITULOS", "AA0120NCM_SECOES",
                          "AA0129NCM_CADNCM"})
        db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    db.DefaultTransaction().Commit();
    db.Close();
    return d.NoServidor(local);
}

// One program stopped inside its import while a second is refused naming
// it; then two programs started together on a second database. Whatever
// the order, the file's rows are stored once.
// aceito: the start of an import's closing message; contagens: the tables'
// counts once the file is stored.
void DoisProgramas(const char* corpo, const char* fixture, const char* nome, const char* aceito, const char* contagens) {
    OutrosProgramas d{S(corpo)};
    PRECISA_DO_SERVIDOR(d);
    const QString arquivo = d.Arquivo(S(nome));
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath(S(fixture)), arquivo));
    QString local;
    const QString banco = BancoSemNcm(d, S("APL.GDB"), local);

    QProcess& a = d.Inicia(S("primeiro"), banco, arquivo, 3);
    ASSERT_TRUE(d.Parado(S("primeiro")));
    QProcess& b = d.Inicia(S("segundo"), banco, arquivo);
    ASSERT_TRUE(b.waitForFinished(120000)) << b.readAll().toStdString();
    const QString recusa = d.Valor(S("segundo"), S("MENSAGEM")) + d.Valor(S("segundo"), S("FALHA"));
    EXPECT_TRUE(recusa.contains(S("outra importação está em andamento neste banco de dados (arquivo ") + S(nome) +
                                S(", iniciada em ")))
        << recusa.toStdString();
    d.Continua(S("primeiro"));
    ASSERT_TRUE(a.waitForFinished(120000)) << a.readAll().toStdString();
    EXPECT_TRUE(d.Valor(S("primeiro"), S("MENSAGEM")).startsWith(S(aceito)))
        << d.Valor(S("primeiro"), S("MENSAGEM")).toStdString() << d.Valor(S("primeiro"), S("FALHA")).toStdString();
    EXPECT_EQ(ValorDoArquivo(local, kContagens), S(contagens));

    QString outro;
    const QString banco2 = BancoSemNcm(d, S("APL2.GDB"), outro);
    QProcess& c = d.Inicia(S("terceiro"), banco2, arquivo);
    QProcess& e = d.Inicia(S("quarto"), banco2, arquivo);
    ASSERT_TRUE(c.waitForFinished(120000)) << c.readAll().toStdString();
    ASSERT_TRUE(e.waitForFinished(120000)) << e.readAll().toStdString();
    for (const char* programa : {"terceiro", "quarto"}) {
        const QString porque = d.Valor(S(programa), S("MENSAGEM")) + d.Valor(S(programa), S("FALHA"));
        EXPECT_TRUE(porque.startsWith(S(aceito)) || porque.contains(S("outra importação está em andamento")))
            << programa << ": " << porque.toStdString();
    }
    EXPECT_EQ(ValorDoArquivo(outro, kContagens), S(contagens));
}

}  // namespace

// Not a test of its own: the other program. It reads the tree's text file
// named in its environment in place of the NCM tables ("Importa"), stopping
// after the rows given are written.
TEST(NcmOutroPrograma, DISABLED_ImportaArvore) {
    DialogosQueParam dialogos;
    dialogos.answerYes().answerYes().answerOpenFile(testsupport::OutroArquivo()).answerYes();
    const int pausa = testsupport::OutroPausa();
    RodaNaJanela(dialogos, [pausa](TFrCadNcm& janela) {
        janela.AoGravarLinhaNcm = [pausa](int feitas) {
            if (pausa > 0 && feitas == pausa) testsupport::OutroPara();
        };
        janela.Button13Click();
    });
}

// Not a test of its own: the other program. It reads the unified table's
// CSV named in its environment ("Importa CSV"), with a pause stopping once
// its rows are committed, before it tells so and lets the tables go.
TEST(NcmOutroPrograma, DISABLED_ImportaTabelaUnica) {
    DialogosQueParam dialogos;
    dialogos.answerOpenFile(testsupport::OutroArquivo());
    if (testsupport::OutroPausa() > 0)
        dialogos.AntesDaMensagem = [](const QString& texto) {
            if (texto.startsWith(S("operação concluída"))) testsupport::OutroPara();
        };
    RodaNaJanela(dialogos, [](TFrCadNcm& janela) { janela.Button40Click(); });
}

TEST(NcmPrograms, TwoProgramsOnOneDatabaseStoreTheTreeFileOnce) {
    DoisProgramas(kCorpoArvore, "ncm/arvore.txt", "arvore.txt",
                  "importação de registros das tabelas NCMs concluída 7 registros gravados", "1/1/1/1/1/1/1/0/0");
}

TEST(NcmPrograms, TwoProgramsOnOneDatabaseStoreTheUnifiedTableOnce) {
    DoisProgramas(kCorpoUnica, "ncm/tabela_unica.csv", "Exporta_CAD_NCM_UNIFIC.csv", "operação concluída",
                  "0/0/0/0/0/0/0/0/3");
}
