/*
 * Construction fills three pieces of shared state, ServicoAtual, dmarquivos and FrSelServico, and
 * destruction empties them again, so two instances alive at once would overwrite each other. The
 * query module is built on the fixture's database before the window, and the links are installed
 * last, on the selection window's class and on the main window.
 */
#pragma once

// The program with the selection window and its query module, linked as the
// program links them at start; "Abre" opens the control database.

#include "MiradutoFixture.h"

#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace miradutoteste {

struct SelecaoServico {
    explicit SelecaoServico(const QByteArray& cfg = QByteArray()) : p(cfg) {
        miraduto::ServicoAtual.Limpa();
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        miraduto::dmarquivos = m.get();
        s = std::make_unique<miraduto::TFrSelServico>();
        miraduto::FrSelServico = s.get();
        miraduto::TFrInicialMiraduto::Ligacoes l;
        l.MostraEmGrade = [](QTableWidget* g) { miraduto::ServicoAtual.MostraEmGrade(g); };
        l.TemEmpresa = [] { return !miraduto::ServicoAtual.Empresa.codigo.isEmpty(); };
        miraduto::TFrSelServico::Liga(l);
        p.w->Liga(l);
    }
    // The window goes before the module, and each global pointer is nulled right after its object.
    // p, declared first, is destroyed last.
    ~SelecaoServico() {
        s.reset();
        miraduto::FrSelServico = nullptr;
        m.reset();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    SelecaoServico(const SelecaoServico&) = delete;
    SelecaoServico& operator=(const SelecaoServico&) = delete;

    void Abre() { p.w->Button4->click(); }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    std::unique_ptr<miraduto::TFrSelServico> s;
};

}  // namespace miradutoteste
