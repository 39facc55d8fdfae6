// The query and export pages joined to the NF-e import window: the pages
// go into the window's page control, the window's "Consultas", "EXPORTA
// DADOS", "Nome do Banco De Dados" and "Nomes das tabelas XML´s" buttons
// are enabled and connected, the batch and file maintenance buttons of the
// pages reach the window's handlers, and every "&Retornar" of the pages
// answers Esc.

#include "imports/nfe/TFrIniDllXmlNfe2Consultas.h"

#include "common/ProtegeJanela.h"
#include "imports/nfe/TFrIniDllXmlNfe2.h"

#include <QPushButton>

TFrIniDllXmlNfe2Consultas* AdicionaConsultas(TFrIniDllXmlNfe2& janela) {
    auto* c = new TFrIniDllXmlNfe2Consultas(
        janela.Paginas(), [&janela] { janela.MostraPaginaPrincipal(); }, nullptr, &janela);
    const std::pair<const char*, void (TFrIniDllXmlNfe2Consultas::*)()> principais[] = {
        {"Button10", &TFrIniDllXmlNfe2Consultas::Button10Click},
        {"Button34", &TFrIniDllXmlNfe2Consultas::Button34Click},
        {"Button27", &TFrIniDllXmlNfe2Consultas::Button27Click},
        {"Button58", &TFrIniDllXmlNfe2Consultas::Button58Click},
    };
    for (const auto& p : principais) {
        const auto acao = p.second;
        janela.LigaBotaoPrincipal(QLatin1String(p.first), [c, acao] { janela::Protege([c, acao] { (c->*acao)(); }); });
    }
    const std::pair<const char*, void (TFrIniDllXmlNfe2::*)()> manutencao[] = {
        {"Button63", &TFrIniDllXmlNfe2::Button63Click},
        {"Button47", &TFrIniDllXmlNfe2::Button47Click},
        {"Button52", &TFrIniDllXmlNfe2::Button52Click},
    };
    for (const auto& m : manutencao) {
        QPushButton* b = c->Botao(QLatin1String(m.first));
        const auto acao = m.second;
        b->setEnabled(true);
        b->setToolTip(QString());
        QObject::connect(b, &QPushButton::clicked, &janela,
                         [&janela, acao] { janela::Protege([&janela, acao] { (janela.*acao)(); }); });
    }
    janela.MostraNomesArquivos = [c] { c->MostraNomesArquivos(QString()); };
    for (QWidget* pagina : {c->TabSheet6, c->TabSheet9})
        for (QPushButton* b : pagina->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Retornar")) janela.DefineRetornar(b);
    return c;
}
