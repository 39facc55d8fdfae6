#pragma once

// The fixture of the deduction register window's tests: the anticipation
// windows' fixture (a new audit database per test, the query modules bound
// to it, scripted dialogs) with the window built anew for each test and the
// current establishment 1.

#include "JanelasAntecTeste.h"
#include "calc/anticipation/TFrCadastros3.h"
#include "common/CadastroPagina.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

class Deducoes : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        janela = std::make_unique<TFrCadastros3>();
    }
    void TearDown() override {
        janela.reset();
        JanelaAntec::TearDown();
    }

    // Types the texts into the page's edits named by their columns.
    static void Digita(registros::CadastroPagina* p, std::initializer_list<std::pair<const char*, const char*>> campos) {
        for (const auto& c : campos) {
            QLineEdit* e = p->Edit(QLatin1String(c.first));
            ASSERT_NE(e, nullptr) << c.first;
            e->setText(QString::fromUtf8(c.second));
        }
    }
    QPushButton* Botao(const char* nome) {
        auto* b = janela->findChild<QPushButton*>(QLatin1String(nome));
        EXPECT_NE(b, nullptr) << nome;
        return b;
    }
    // Clicks the named button (errors go to the error box, as in the program).
    void Clica(const char* nome) {
        if (QPushButton* b = Botao(nome)) b->click();
    }
    static bool Aberto(registros::CadastroPagina* p) { return p->Painel->isVisibleTo(p); }
    // Puts the page's list on the row of that key.
    static void Linha(registros::CadastroPagina* p, int codigo) {
        ASSERT_TRUE(p->Tabela()->Locate(QStringLiteral("CODIGO"), codigo)) << codigo;
    }
    int Conta(const QString& tabela) { return Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt(); }

    std::unique_ptr<TFrCadastros3> janela;
};
