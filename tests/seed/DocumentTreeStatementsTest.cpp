// The document tree of intimations as the statements it sends, in the order
// it sends them, with keys drawn from a recorded generator per table.

#include "common/Rotinasgerais.h"
#include "seed/Preenchecadaadocgrupo.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// Hands out keys from per-table counters and records the statements; can
// be told to refuse the n-th statement.
class Gravador : public Preenchecadaadocgrupo::Destino {
public:
    // A table seen for the first time starts from 0 in the map, so its first key is 1. Each table
    // counts on its own, which is why group 1, subgroup 1 and item 1 can exist side by side.
    int ProximoCodigo(const QString& tabela) override { return ++geradores[tabela]; }
    void EnviaComandoDb(const QString& sql) override {
        // The count goes up before the test, so recusar is a position starting at 1 and its
        // default of 0 refuses nothing. The refused statement is not recorded. Equality means that
        // one statement alone is refused and any sent later would be accepted.
        if (++enviados == recusar) throw std::runtime_error("recusado pelo banco");
        comandos << sql;
    }
    std::map<QString, int> geradores;
    QStringList comandos;
    int enviados = 0;
    int recusar = 0;
};

TEST(DocumentTreeStatements, TheTreeGoesDepthFirstEachRowPointingAtItsParent) {
    Gravador g;
    Preenchecadaadocgrupo::PreencheCadAaDocGrupo(g);
    // Four groups, 11 subgroups and 41 items, one statement for each.
    ASSERT_EQ(g.comandos.size(), 56);
    EXPECT_EQ(g.comandos.at(0),
              QStringLiteral("INSERT INTO AA_INTIMA_DOC01_GRUPO ( CODIGO, DESCRICAO ) VALUES ( 1, 'LIVROS' )"));
    // The second value is the key drawn for the group just sent.
    EXPECT_EQ(g.comandos.at(1), QStringLiteral("INSERT INTO AA_INTIMA_DOC02_SUBGR ( CODIGO, CODIGO_GRUPO, DESCRICAO ) "
                                               "VALUES ( 1, 1, 'LIVROS FISCAIS' )"));
    EXPECT_EQ(g.comandos.at(2), QStringLiteral("INSERT INTO AA_INTIMA_DOC03_ITEM ( CODIGO, CODIGO_SUBGRUPO, DESCRICAO ) "
                                               "VALUES ( 1, 1, 'Registro de Entradas de Mercadorias' )"));
    // "DOCUMENTOS DIVERSOS" (subgroup 6 of group 2) is followed at once by
    // the next group.
    const int diversos = int(g.comandos.indexOf(QStringLiteral(
        "INSERT INTO AA_INTIMA_DOC02_SUBGR ( CODIGO, CODIGO_GRUPO, DESCRICAO ) VALUES ( 6, 2, 'DOCUMENTOS DIVERSOS' )")));
    // indexOf gives -1 when the text is not found, and the line after would then compare the wrong
    // statement.
    ASSERT_GE(diversos, 0);
    EXPECT_EQ(g.comandos.at(diversos + 1),
              QStringLiteral("INSERT INTO AA_INTIMA_DOC01_GRUPO ( CODIGO, DESCRICAO ) VALUES ( 3, 'ARQUIVOS MAGNÉTICOS' )"));
    // The acute accent is no apostrophe: nothing is doubled.
    EXPECT_TRUE(g.comandos.contains(QStringLiteral("INSERT INTO AA_INTIMA_DOC03_ITEM ( CODIGO, CODIGO_SUBGRUPO, DESCRICAO ) "
                                                   "VALUES ( 21, 7, 'Arquivos XML´s das NF-e de Entradas' )")));
    // Item keys run on from one subgroup to the next and do not restart, so the last item carries
    // the total, 41.
    EXPECT_EQ(g.comandos.last(), QStringLiteral("INSERT INTO AA_INTIMA_DOC03_ITEM ( CODIGO, CODIGO_SUBGRUPO, DESCRICAO ) "
                                                "VALUES ( 41, 11, 'Mídia contendo todos os anexos citados no Termo de "
                                                "Entrega' )"));
    // Map equality also shows that no key was drawn for any other table.
    EXPECT_EQ(g.geradores, (std::map<QString, int>{
                               {"AA_INTIMA_DOC01_GRUPO", 4}, {"AA_INTIMA_DOC02_SUBGR", 11}, {"AA_INTIMA_DOC03_ITEM", 41}}));
}

// Refusing statements 1, 2 and 3 makes the first group, the first subgroup and the first item fail
// in turn. The group's prefix comes first in each message, and the item case goes straight from it
// to the item's own prefix.
TEST(DocumentTreeStatements, AFailureStopsTheTreeAndCarriesEachLevelsPrefix) {
    const struct {
        int recusar;
        const char* mensagem;
        int escritos;
    } casos[] = {
        {1, "ERRO ROTINA PreencheCadAaDocGrupo\n recusado pelo banco", 0},
        {2, "ERRO ROTINA PreencheCadAaDocGrupo\n ERRO ROTINA PreencheCadAaDocSubGrupo\n recusado pelo banco", 1},
        {3,
         "ERRO ROTINA PreencheCadAaDocGrupo\n ERRO ROTINA PreencheCadAaDocItem\n recusado pelo banco", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusar);
        Gravador g;
        g.recusar = c.recusar;
        try {
            Preenchecadaadocgrupo::PreencheCadAaDocGrupo(g);
            // Reached when nothing was thrown; without it a swallowed error would pass the message
            // check unseen.
            ADD_FAILURE() << "no failure";
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        // One less than the refused position. Had the routine carried on after the failure, later
        // statements would have been recorded and the count would be higher.
        EXPECT_EQ(g.comandos.size(), c.escritos);
    }
}

}  // namespace
