// Every writer of the general routines and of the windows that share them,
// on a full disk (the file a link to /dev/full) and in a folder that refuses
// the write: the failure is said naming the file and the reason, nothing is
// said to be saved, and the earlier file is whole.

#include "GravacaoQueFalha.h"
#include "TestSupport.h"
#include "common/QueryPool.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/Rotinasgerais.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "common/TFrMensBrevanton2.h"
#include "desktop/Definitions.h"
#include "imports/nfe/ImportacaoPastasXml.h"
#include "report/Document.h"
#include "ui/CaixaEditavel.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <cctype>
#include <functional>
#include <memory>

namespace {

using namespace gravacaoquefalha;

// What a writer said: its boxes and the text of what it raised. ok: it
// returned a success of its own (for the writers that return one).
struct Dito {
    QStringList textos;
    bool ok = false;
};

struct Escritor {
    const char* nome;
    std::function<void(const QString& caminho, Dito& dito)> grava;
};

// Runs the write, taking what it raised as said.
void Tenta(Dito& dito, const std::function<void()>& grava) {
    try {
        grava();
    } catch (const std::exception& e) {
        dito.textos << QString::fromUtf8(e.what());
    }
}

const Escritor kEscritores[] = {
    {"GravaLinhasTexto",
     [](const QString& c, Dito& d) { Tenta(d, [&] { Rotinasgerais::GravaLinhasTexto(c, {"um", "dois"}); }); }},
    {"GravaTextoInteiro",
     [](const QString& c, Dito& d) { Tenta(d, [&] { Rotinasgerais::GravaTextoInteiro(c, "um\r\ndois\r\n"); }); }},
    {"GravaLinhasTextoUtf8",
     [](const QString& c, Dito& d) { Tenta(d, [&] { Rotinasgerais::GravaLinhasTextoUtf8(c, {"um ✓"}); }); }},
    {"SalvaTextoSql",
     [](const QString& c, Dito& d) {
         Tenta(d, [&] {
             consulta::SalvaTextoSql({"SELECT 1"}, QFileInfo(c).absolutePath(), QFileInfo(c).fileName());
         });
     }},
    {"GravaInteiro da tabela de mesa",
     [](const QString& c, Dito& d) { Tenta(d, [&] { desktop::GravaInteiro(c, "bytes"); }); }},
    {"texto de um relatório",
     [](const QString& c, Dito& d) {
         QString erro;
         d.ok = report::Document().writeText(c, &erro);
         if (!erro.isEmpty()) d.textos << erro;
     }},
    {"ExportaExcelStringGrid",
     [](const QString& c, Dito& d) {
         QTableWidget grade(2, 2);
         Tenta(d, [&] { Rotinasgerais::ExportaExcelStringGrid(&grade, c, {"título"}); });
     }},
    {"resultado de uma importação de XMLs",
     [](const QString& c, Dito& d) {
         Tenta(d, [&] { GravaResultadoImportacaoXml(c, ResumoImportacaoXml{}, "início", "fim"); });
     }},
    {"salvar da janela de mensagens",
     [](const QString& c, Dito& d) {
         TFrMensBrevanton2 w;
         w.PreparaMensagem("mensagem");
         Tenta(d, [&] { w.Button1Click(); });
     }},
    {"salvar do registro da grade",
     [](const QString&, Dito& d) {
         TFrLocalizaColDBGrid w;
         ui::PoeTextoEditavel(w.Memo1, "CODIGO: 1");
         Tenta(d, [&] { w.Button3Click(); });
     }},
};

class EscritoresQueFalham : public ::testing::TestWithParam<Escritor> {};

// The file each writer writes: the chosen one (the windows are answered
// with it and the overwrite agreed to).
TEST_P(EscritoresQueFalham, SayTheFailureAndLeaveTheEarlierFileWhole) {
    const Escritor& e = GetParam();
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta que recusa");
        testsupport::ProgramFolder programa;
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        QDir(programa.path()).mkdir("saida");
        const QString pasta = programa.file("saida");
        const QString caminho = pasta + "/arquivo.txt";
        const QByteArray antes = "anterior\r\n";
        if (cheio)
            ASSERT_TRUE(LigaAoDiscoCheio(caminho));
        else
            ASSERT_TRUE(Poe(caminho, antes));
        dialogos.answerSaveFile(caminho).answerYes();
        Dito dito;
        {
            std::unique_ptr<PastaQueRecusa> recusa;
            if (!cheio) recusa = std::make_unique<PastaQueRecusa>(pasta);
            e.grava(caminho, dito);
        }
        dito.textos << dialogos.messages();
        EXPECT_FALSE(dito.ok);
        ASSERT_EQ(dito.textos.size(), 1) << dito.textos.join(" | ").toStdString();
        const QString inicio = "Não foi possível gravar o arquivo " + caminho + ": ";
        EXPECT_TRUE(dito.textos.first().contains(inicio)) << dito.textos.first().toStdString();
        if (cheio) EXPECT_TRUE(dito.textos.first().contains("o disco está cheio")) << dito.textos.first().toStdString();
        // Only the overwrite question; nothing offered to open.
        for (const QString& q : dialogos.questions()) EXPECT_TRUE(q.contains("já existe")) << q.toStdString();
        if (cheio)
            EXPECT_TRUE(AindaLigadoAoDiscoCheio(caminho));
        else
            EXPECT_EQ(Conteudo(caminho), antes);
        EXPECT_EQ(NomesNaPasta(pasta), QStringList{"arquivo.txt"}) << "nothing left beside it";
    }
}

INSTANTIATE_TEST_SUITE_P(Rotinas, EscritoresQueFalham, ::testing::ValuesIn(kEscritores), [](const auto& info) {
    std::string n;
    for (const char c : std::string(info.param.nome)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

}  // namespace
