#pragma once

// The company MVA tables of an audit database and the audit register
// window's MVA picker scripted as the user works it: walked down from the
// validity to an item's subitems and one chosen by a double click, or left
// with Esc. For the tests of the windows whose buttons open the picker.

#include "common/JanelaSobDemanda.h"
#include "fb/Query.h"
#include "registers/TFrCadastros.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace mvaempresateste {

// Validity 3 "2015" > group 7 "BEBIDAS" > subgroup 9 "AGUAS" > item 12
// "AGUA MINERAL" with subitems 20 (142.52 %) and 21 (120 %).
inline void Semeia(const std::function<void(const QString&)>& sql) {
    for (const char* t : {"AUD_103MVA_SUBITENS", "AUD_103MVA_ITENS", "AUD_102MVA_SUBGR", "AUD_101MVA_GR",
                          "AUD_100MVA_VIGENCIA"})
        sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    sql(QStringLiteral("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) "
                       "VALUES (3, '2015-01-01', '2015-12-31', '2015')"));
    sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (7, 3, 'BEBIDAS')"));
    sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (9, 7, 'AGUAS')"));
    sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (12, 9, 'AGUA MINERAL')"));
    sql(QString::fromUtf8("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) "
                          "VALUES (20, 12, ' Com Alíquota de 4% ', 142.52)"));
    sql(QString::fromUtf8("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) "
                          "VALUES (21, 12, 'Com Alíquota de 7%', 120)"));
}

// The program's register window, its next showing scripted: subitem 0
// presses Esc on the validities, any other subitem is chosen.
inline TFrCadastros& Roteiro(int subitem) {
    TFrCadastros& w = JanelaSobDemanda(FrCadastros);
    w.MostraModal = [&w, subitem] {
        if (subitem == 0) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
            return w.result();
        }
        ui::DBGrid* grades[] = {w.DBGrid44, w.DBGrid21, w.DBGrid22, w.DBGrid23, w.DBGrid24};
        const int codigos[] = {3, 7, 9, 12, subitem};
        for (int i = 0; i < 5; ++i) {
            grades[i]->DataSet()->Locate(QStringLiteral("CODIGO"), codigos[i]);
            emit grades[i]->doubleClicked(grades[i]->currentIndex());
        }
        return w.result();
    };
    return w;
}

}  // namespace mvaempresateste
