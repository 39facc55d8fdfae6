#pragma once

// The document types of an audit database and the audit register window's
// document-type picker scripted as the user works it: walked down from the
// group and sub-group to an item and chosen by a double click, or left
// with Esc. For the tests of the windows whose "<<<" opens the picker.

#include "common/JanelaSobDemanda.h"
#include "fb/Query.h"
#include "registers/TFrCadastros.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace tipodoctoteste {

// Group 1 "DUPLICATA", its sub-group 10, whose items are 100 and 101.
inline void Semeia(const std::function<void(const QString&)>& sql) {
    for (const char* t : {"AA002_TPDOC_ITEM", "AA001_TPDOC_SUBGR", "AA000_TPDOC_GRUPO"})
        sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    sql(QStringLiteral("INSERT INTO AA000_TPDOC_GRUPO (CODIGO, DESCRICAO) VALUES (1, 'DUPLICATA')"));
    sql(QStringLiteral("INSERT INTO AA001_TPDOC_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (10, 1, 'MERCANTIL')"));
    sql(QStringLiteral("INSERT INTO AA002_TPDOC_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (100, 10, 'A PRAZO')"));
    sql(QStringLiteral("INSERT INTO AA002_TPDOC_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (101, 10, 'A VISTA')"));
}

// The program's register window, its next showing scripted: item 0 presses
// Esc on the groups, any other item is chosen. pagina receives the name of
// the page on show when the window opened.
inline TFrCadastros& Roteiro(int item, QString* pagina = nullptr) {
    TFrCadastros& w = JanelaSobDemanda(FrCadastros);
    w.MostraModal = [&w, item, pagina] {
        if (pagina && w.PaginaVisivel()) *pagina = w.PaginaVisivel()->parentWidget()->objectName();
        if (item == 0) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
            return w.result();
        }
        w.DBGrid61->DataSet()->Locate(QStringLiteral("CODIGO"), 1);
        w.DBGrid61DblClick();
        w.DBGrid63->DataSet()->Locate(QStringLiteral("CODIGO"), 10);
        w.DBGrid63DblClick();
        w.DBGrid64->DataSet()->Locate(QStringLiteral("CODIGO"), item);
        emit w.DBGrid64->doubleClicked(w.DBGrid64->currentIndex());
        return w.result();
    };
    return w;
}

}  // namespace tipodoctoteste
