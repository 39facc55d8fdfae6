// The XML control tool's windows, made as its start makes them (and the
// maintenance window as its button makes it), searched for panels that
// keep typing off the question.

#include "MiradutoFixture.h"
#include "SaidasComDigitacao.h"

#include "common/JanelaSobDemanda.h"
#include "common/TFrMensOutros.h"
#include "common/TFrPergunta.h"
#include "tools/xmlcontrol/Ajustadb.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/TFrMensMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

#include <gtest/gtest.h>

#include <QMap>

#include <memory>

using namespace miradutoteste;

namespace {

// Builds the program, its query module and the tool's windows, and passes the windows one after
// another to ForaDaPergunta, which returns the places that keep typing without asking; the joined
// list has to be empty. Each global is set as soon as its object exists, so windows made later can
// find it, and is set back before the objects go.
TEST(MiradutoPaineis, NoWindowOfTheToolKeepsTypingOffTheQuestion) {
    Programa p;
    p.db->AbreBancoDeDados();
    auto arquivos = std::make_unique<miraduto::Tdmarquivos>(*p.db);
    miraduto::dmarquivos = arquivos.get();
    miraduto::ServicoAtual.Limpa();
    TFrDlgSenha senha;
    FrDlgSenha = &senha;
    miraduto::TFrSelServico selecao;
    miraduto::FrSelServico = &selecao;
    miraduto::TFrExibeNfe exibe;
    miraduto::FrExibeNfe = &exibe;
    miraduto::TFrDlgDiretorioMiraduto pastas;
    TFrXmlExibeErro2 erros2;
    miraduto::TFrExibeErro erros;
    miraduto::TFrConsultas consultas;
    miraduto::FrConsultas = &consultas;
    miraduto::TFrMensMiraduto mens;
    miraduto::TFrMiraduto controle;
    miraduto::TFrAjustaDb ajusta;
    // None: a folder or access-code prompt's OK gives an answer, keeps nothing.
    static const QMap<QString, QString> permitidos;
    QStringList fora, vistos;
    for (QWidget* j : std::initializer_list<QWidget*>{p.w.get(), &senha, &selecao, &exibe, &pastas, &erros2, &erros,
                                                      &consultas, &mens, &controle, &ajusta})
        fora << saidasdigitadas::ForaDaPergunta(*j, permitidos, &vistos);
    // EXPECT, not ASSERT: a failure must still run on to the resetting of the globals below.
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
    // Runs no turn while permitidos is empty. An exception added there must still be met in some
    // window, or the test fails, so the list cannot keep outdated entries.
    for (auto it = permitidos.cbegin(); it != permitidos.cend(); ++it)
        EXPECT_TRUE(vistos.contains(it.key())) << it.key().toStdString() << " is no longer found: take it off the list";
    // These globals point at locals of this test; left set, they would dangle for whatever runs
    // next in the same process.
    miraduto::FrConsultas = nullptr;
    miraduto::FrExibeNfe = nullptr;
    miraduto::FrSelServico = nullptr;
    FrDlgSenha = nullptr;
    miraduto::ServicoAtual.Limpa();
    miraduto::dmarquivos = nullptr;
}

}  // namespace
