#pragma once

// The fixture of the audit register window's tests: a new audit database and
// a new application database per test with both query modules bound to them
// (the anticipation windows' fixture), the window built anew for each test,
// and helpers that act as the user does: a double click on a grid's current
// row, Esc, a click on a named button.

#include "JanelasAntecTeste.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastros.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

class CadastrosAuditoria : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        janela = std::make_unique<TFrCadastros>();
    }
    void TearDown() override {
        janela.reset();
        JanelaAntec::TearDown();
    }
    // A double click on the grid's current row, as the grid reports it.
    static void DuploClique(ui::DBGrid* g) { emit g->doubleClicked(g->currentIndex()); }
    void Esc() {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(janela.get(), &e);
    }
    void Clica(const char* nome) {
        auto* b = janela->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }
    static void Digita(registros::CadastroPagina* p, const char* coluna, const char* texto) {
        QLineEdit* e = p->Edit(QLatin1String(coluna));
        ASSERT_NE(e, nullptr) << coluna;
        e->setText(QString::fromUtf8(texto));
    }
    // Puts the grid on the row whose CODIGO is the code.
    static void Linha(ui::DBGrid* g, int codigo) {
        ASSERT_NE(g->dataSource(), nullptr);
        ASSERT_TRUE(g->DataSet()->Locate(QStringLiteral("CODIGO"), codigo)) << codigo;
    }
    // The name of the deepest active page: the page on show.
    QString Pagina() const {
        registros::CadastroPagina* p = janela->PaginaVisivel();
        return p ? p->parentWidget()->objectName() : QString();
    }
    int Livres() { return dm.pool().Quantidade() - dm.pool().Ocupados(); }

    std::unique_ptr<TFrCadastros> janela;
};
