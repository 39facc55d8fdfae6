#pragma once

// The register window as the program creates it on demand, with its modal
// showing replaced by a script that picks a signature profile on the users
// page: the user of CODIGO 3, then one of his loose profiles. The profiles
// the script finds are those PerfisSql inserts.

#include "common/JanelaSobDemanda.h"
#include "fb/Query.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"

#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

namespace escolhaassinatura {

// Users 1 ANA and 3 CAIO; ANA's profile 4 (report 2), CAIO's 7 (report 2)
// and 8 (report 6).
inline QStringList PerfisSql() {
    return {
        QStringLiteral("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (1, 'ANA', 'AUDITORA')"),
        QStringLiteral("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (3, 'CAIO', 'AUDITOR')"),
        QStringLiteral("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA) "
                       "VALUES (4, 1, 2, 'ana.bmp')"),
        QStringLiteral("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA) "
                       "VALUES (7, 3, 2, 'caio1.bmp')"),
        QStringLiteral("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA) "
                       "VALUES (8, 3, 6, 'caio2.bmp')"),
    };
}

// Moves a grid to the row whose CODIGO is the value; false when none is.
inline bool VaiPara(ui::DBGrid* g, int codigo) {
    fb::Query* q = g->DataSet();
    if (!q || !q->Active()) return false;
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsInteger() == codigo) return true;
    return false;
}

// The next showing of the register window picks CAIO's profile of that
// CODIGO by a double-click on its row; 0 leaves the profiles page with Esc.
// Each showing adds one to `vezes`.
inline void Escolhe(int perfil, int& vezes) {
    TFrCadastrosApl& w = JanelaSobDemanda(FrCadastrosApl);
    w.MostraModal = [&w, perfil, &vezes] {
        ++vezes;
        w.setResult(0);
        EXPECT_TRUE(VaiPara(w.DBGrid11, 3));
        w.findChild<QPushButton*>(QStringLiteral("Button207"))->click();
        if (perfil == 0) {
            w.done(2);
        } else {
            EXPECT_TRUE(VaiPara(w.DBGrid61, perfil));
            ui::DBGrid* g = w.PaginaUsuariosAssina->Grade;
            emit g->doubleClicked(g->currentIndex());
        }
        return w.result();
    };
}

// Destroys the register window (its global is emptied with it).
inline void Fecha() { delete FrCadastrosApl; }

// Destroys the register window when it goes, however the test ends.
struct Guarda {
    ~Guarda() { Fecha(); }
};

}  // namespace escolhaassinatura
