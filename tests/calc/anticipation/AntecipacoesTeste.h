#pragma once

// The anticipation window over the audit database of a fixture: the query
// modules bound as the program's own, the window with a showing that the
// test scripts, and a recorder in place of the query window's monthly
// statements.

#include "calc/anticipation/TFrAntecipacoes.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/PageControl.h"

#include <QTableWidget>

#include <functional>
#include <memory>

struct Aberto {
    QString entrada, ano, mes;
    bool operator==(const Aberto& o) const { return entrada == o.entrada && ano == o.ano && mes == o.mes; }
};
inline std::ostream& operator<<(std::ostream& os, const Aberto& a) {
    return os << a.entrada.toStdString() << "(" << a.ano.toStdString() << ", " << a.mes.toStdString() << ")";
}

template <class Base>
class ComJanelaAntec : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        dmAnterior = dmarquivos;
        aplAnterior = dmarquivosapl;
        dmarquivos = &this->dm;
        dmarquivosapl = &this->dmApl;
        janela = std::make_unique<TFrAntecipacoes>();
        janela->MostraModal = [this] {
            if (acao) acao();
            return janela->result();
        };
        janela->AbreDemonstrativo = [this](const QString& e, const QString& a, const QString& m) {
            abertos.push_back({e, a, m});
        };
    }
    void TearDown() override {
        janela.reset();
        dmarquivos = dmAnterior;
        dmarquivosapl = aplAnterior;
        Base::TearDown();
    }
    // Whether the page is the one in view at every level of the tree.
    bool EmVista(QWidget* pagina) const { return pagina->isVisibleTo(janela.get()); }
    // The cell of the sheet row of a year and month ("2024", "04").
    static QString Celula(QTableWidget* g, const QString& ano, const QString& mes, int coluna) {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->item(r, 0) && g->item(r, 0)->text() == ano && g->item(r, 1) && g->item(r, 1)->text() == mes)
                return g->item(r, coluna) ? g->item(r, coluna)->text() : QString();
        return QStringLiteral("<sem linha>");
    }
    static int Linha(QTableWidget* g, const QString& ano, const QString& mes) {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->item(r, 0) && g->item(r, 0)->text() == ano && g->item(r, 1) && g->item(r, 1)->text() == mes) return r;
        return -1;
    }
    static int Coluna(QTableWidget* g, const QString& titulo) {
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->item(0, c) && g->item(0, c)->text() == titulo) return c;
        return -1;
    }

    std::unique_ptr<TFrAntecipacoes> janela;
    std::function<void()> acao;
    std::vector<Aberto> abertos;
    Tdmarquivos* dmAnterior = nullptr;
    Tdmarquivosapl* aplAnterior = nullptr;
};
