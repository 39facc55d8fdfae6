#pragma once

// The requisitions window offscreen on a new application database in a
// temporary program folder: two companies, three establishments and five
// exercises, the dialogs answered from a script and the message window
// replaced by a recorder.

#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/req/TFrRequisicoes.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class JanelaRequisicoes : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const QString& s);
    void Sql(const char* s) { Sql(QString::fromUtf8(s)); }
    // The requisition rows every case starts from (see the .cpp).
    void LinhasBase();
    // Each row of a requisition table as CODIGO|CODPERIODO|LOTE|NUM_REQUIS|SENHA, by key.
    QStringList Tabela(const char* tabela);
    QStringList Ent() { return Tabela("AA0396_ESTAB_REQ_ENT"); }
    QStringList Sai() { return Tabela("AA0397_ESTAB_REQ_SAI"); }
    // The values of the fields of every row of a grid's list, '|' between fields.
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos);
    // The all-requisitions page loaded and its list on the row of that TIPO and CODIGO.
    fb::Query* LinhaTodas(const char* tipo, int codigo);
    // The entry and exit lists of establishment estab through the company
    // and establishment steps.
    void AbreEstabelecimento(int empresa, int estab);
    static bool Vai(ui::DBGrid* g, const char* campo, const QVariant& valor);
    // The messages shown in the error box.
    QStringList Erros() const;

    struct Relato {
        QString mensagem;
        QStringList linhas;
    };
    std::unique_ptr<testsupport::ProgramFolder> programa;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database db;
    std::unique_ptr<Tdmarquivosapl> dm;
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    std::unique_ptr<TFrRequisicoes> janela;
};

// The 40-character name of the second company and the folder its first 30
// characters give: '&', ':', ',', 'Ç', 'Ú' and 'É' dropped, the blanks kept.
inline const char* kNomeBeta = "BETA & FILHOS: AÇÚCAR, CAFÉ E CIA. LTDA.";
inline const char* kPastaBeta = "BETA  FILHOS ACAR CAF E ";
