// The tool's project file written in UTF-8 with its byte-order mark, read
// through the window: the first table kept, the names as written, and the
// UTF-8 said; the same file in the Windows code page says nothing.

#include "PdxDbaseApoio.h"

#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "tools/structure/pdxdbase/ProjetoFerramenta.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace pranchelo;
using namespace pranchelotest;

namespace {

TEST(ToolProject, UmProjetoEmUtf8ComMarcaLeATabelaDaPrimeiraLinhaEDizOUtf8) {
    const QString texto = QStringLiteral("A001/dados/CONCEIÇÃO.DB\r\nA001/dados/JOSÉ.DB\r\nB001AÇÃO,/a,0,\r\n");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        bool utf8;
    };
    const Caso casos[] = {
        {"utf8_com_marca", QByteArray("\xEF\xBB\xBF") + texto.toUtf8(), true},
        {"cp1252", text::Cp1252::encode(texto), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FerramentaPdx t;
        Grava(t.Arquivo("p.pdb"), c.bytes);
        t.dialogos.answerOpenFiles({t.Arquivo("p.pdb")});
        t.j->BbLeProjetoClick();
        EXPECT_EQ(Itens(t.j->LBoxArquivos),
                  (QStringList{QStringLiteral("/dados/CONCEIÇÃO.DB"), QStringLiteral("/dados/JOSÉ.DB")}));
        EXPECT_EQ(CelulasLinha(t.j->StringGridAliases, 1), (QStringList{QStringLiteral("AÇÃO"), "/a", "0", ""}));
        const QString aviso = QStringLiteral("arquivo ") + t.Arquivo("p.pdb") + QStringLiteral(":\n") + text::AvisoLinhasUtf8(1);
        EXPECT_EQ(t.dialogos.messages().contains(aviso), c.utf8) << t.dialogos.messages().join('\n').toStdString();
        EXPECT_EQ(t.dialogos.messages().last(), QStringLiteral("Ok, projeto lido"));
    }
}

}  // namespace
