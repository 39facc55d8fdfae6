// Page 5 of the second query window: the detail of one association row,
// its NÃO ANTECIPAR marks and the MVA code of selected items.

#include "calc/anticipation/TFrConsultas2_AssocDetalhe.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;
using namespace Geralbrevanton;

namespace {

// Runs acao; a failure is raised again under the handler's name.
void ComPrefixo(const char* handler, const std::function<void()>& acao) {
    // Exceptions derived from std::exception are replaced by a new Erro, so a caller sees that
    // type and not the original one. A failure in Button55Click reads "ERRO ROTINA
    // TFrConsultas2::Button55Click: " followed by the original text. Other exception types pass
    // through unchanged.
    try {
        acao();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TFrConsultas2::") + QLatin1String(handler) +
                                  QStringLiteral(": ") + consulta::TextoDoErro(e));
    }
}

// The UPDATE of the entry items whose keys are listed, in blocks, inside
// the caller's unit of work.
void AtualizaItensDasChaves(const QString& atribuicoes, const QStringList& chaves) {
    // The marker inside IN ( ) stands where each block of keys goes, so a long selection becomes
    // several UPDATEs and does not run into Firebird's limit on the length of an IN list. Since
    // one block may succeed before another fails, the call belongs inside Dm().Unidade. The
    // assignments are inserted as they stand and must form a complete SET list.
    Rotinasfirebird::AplicaListaChavesEmBlocos(Dm().ibsql(),
                                               QStringLiteral("UPDATE ") + AUD_ENT001_ITENS + QStringLiteral(" SET ") +
                                                   atribuicoes + QStringLiteral(" WHERE CODIGO IN (") +
                                                   Rotinasfirebird::MarcaChaves + QStringLiteral(")"),
                                               chaves);
}

const QString kJunta = QStringLiteral(", ");

}  // namespace

// Adds its sub-page to the page control of agrupada and listens to the grid of assoc, so both
// objects must be fully built before this one. Their pointers are kept for refreshing and are not
// owned here.
DetalheAssocNcmMva::DetalheAssocNcmMva(TFrConsultas2* janela, AtribuicaoMvaAgrupada* agrupada, AssociacaoNcmMva* assoc)
    : QObject(janela), Janela(janela), Agrupada(agrupada), Assoc(assoc) {
    TabSheet5_4 = NovaPagina(agrupada->PageControlTab5, "TabSheet5_4", QStringLiteral("Detalhe da associação"));
    auto* l = new QVBoxLayout(TabSheet5_4);
    l->addWidget(Titulo(TabSheet5_4, QStringLiteral("REGISTROS DETALHES DA TABELA ASSOCIA NCM COM MVA")));
    Panel60 = new QWidget(TabSheet5_4);
    Panel60->setObjectName(QStringLiteral("Panel60"));
    auto* lp = new QHBoxLayout(Panel60);
    BitBtn85 = Botao(Panel60, "BitBtn85", QStringLiteral("&Retorna"));
    Button55 = Botao(Panel60, "Button55", QStringLiteral("Mar&ca"));
    Button45 = Botao(Panel60, "Button45", QStringLiteral("Desmarca"));
    Button63 = Botao(Panel60, "Button63", QStringLiteral("Busca MVA"));
    Button64 = Botao(Panel60, "Button64", QStringLiteral("Sem COD_MVA"));
    CheckBox16 = Caixa(Panel60, "CheckBox16", QStringLiteral("Inclui Data"), true);
    CheckBox17 = Caixa(Panel60, "CheckBox17", QStringLiteral("Exibe Resumo"), false);
    lp->addWidget(BitBtn85);
    lp->addWidget(Grupo(Panel60, QStringLiteral(" NÃO ANTECIPAR "), {Button55, Button45}));
    lp->addWidget(Grupo(Panel60, QStringLiteral(" Obtem MVA "), {Button63, Button64, CheckBox16, CheckBox17}));
    lp->addStretch(1);
    l->addWidget(Panel60);
    DBGrid41 = Grade(TabSheet5_4, "DBGrid41");
    // The marks and the code assignment work on the selected rows, so several items can be handled
    // in one decision. Chaves(false) depends on this setting.
    DBGrid41->setMultiSelect(true);
    l->addWidget(DBGrid41, 1);

    AoClicar(this, BitBtn85, [this] { BitBtn85Click(); });
    AoClicar(this, Button55, [this] { Button55Click(); });
    AoClicar(this, Button45, [this] { Button45Click(); });
    AoClicar(this, Button63, [this] { Button63Click(); });
    AoClicar(this, Button64, [this] { Button64Click(); });
    // The detail is opened from the association table, whose grid belongs to Assoc, so the
    // connection is made here and not in that class.
    connect(Assoc->DBGrid40, &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DBGrid40DblClick(); }); });
}

// The current row of DBGrid40 decides which items are listed, so the association table must be
// positioned before this call. With no current row the four keys stay empty.
void DetalheAssocNcmMva::CsDetalheAssocNcmMva(const QString& ordem) {
    fb::Query* q = LinhaAtual(Assoc->DBGrid40);
    // A key the row lacks selects on nothing; an empty CFOP or CST is the
    // group without one.
    const auto valor = [q](const char* campo, bool vazioNulo) {
        // A CFOP of blanks becomes the word NULL, which asks for items without CFOP, while an
        // empty NCM or ANO stays an empty string. A missing column also gives an empty string,
        // even for CFOP and CST, so it is not mistaken for a group without one.
        if (!q || q->FieldIndex(QLatin1String(campo)) < 0) return QString();
        const QString v = q->FieldByName(QLatin1String(campo)).AsString();
        return vazioNulo && v.trimmed().isEmpty() ? QStringLiteral("NULL") : v;
    };
    const QString ncm = valor("NCM", false), cfop = valor("CFOP", true), ano = valor("ANO", false),
                  cst = valor("CST", true);
    const QString estab = servico.Estab.CODIGO;
    // The query takes cst before cfop, the reverse of the order in which they are read above. All
    // these arguments are strings, so the compiler would not notice a swap.
    Carrega(DBGrid41, 200, [&] { return Dm().AudDetalheNcmEnt(estab, ncm, ordem, cst, cfop, ano); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    Agrupada->PageControlTab5->setActivePage(TabSheet5_4);
}

// The row is remembered by its key and not by its position, because the refill may bring other
// rows or another order. Key and column must be read before the refill replaces the rows.
void DetalheAssocNcmMva::AtualizaDetalheAssocNcmMva(const QString& ordem) {
    const int coluna = DBGrid41->SelectedIndex();
    const QString chave = Campo(DBGrid41, "CODIGO");
    CsDetalheAssocNcmMva(ordem);
    if (!chave.isEmpty() && DBGrid41->dataSource()) DBGrid41->DataSet()->Locate(QStringLiteral("CODIGO"), chave);
    DBGrid41->setSelectedIndex(coluna);
}

void DetalheAssocNcmMva::DBGrid40DblClick() {
    if (!LinhaAtual(Assoc->DBGrid40)) return;
    CsDetalheAssocNcmMva(QString());
}

void DetalheAssocNcmMva::BitBtn85Click() {
    Dm().LiberaGrade(DBGrid41);
    Agrupada->PageControlTab5->setActivePage(Agrupada->TabSheet5_1);
}

QStringList DetalheAssocNcmMva::Chaves(bool todos) const {
    QStringList chaves;
    if (!todos) {
        Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid41, QStringLiteral("CODIGO"), chaves);
        return chaves;
    }
    fb::Query* q = LinhaAtual(DBGrid41);
    if (!q) return chaves;
    // Reading all keys moves the query's own cursor, so the bookmark puts the user back on the row
    // where they were.
    const fb::Query::Bookmark atual = q->GetBookmark();
    for (q->First(); !q->Eof(); q->Next()) chaves << q->FieldByName(QStringLiteral("CODIGO")).AsString();
    q->GotoBookmark(atual);
    return chaves;
}

// The order matters: the detail reads its group from the current row of DBGrid40, so the
// association table has to be filled and repositioned before the detail is loaded.
void DetalheAssocNcmMva::AposGravar() {
    Agrupada->AtualizaAgrupNcmCodMva(QString());
    Assoc->AtualizaTabAssocNcmMva(QString());
    AtualizaDetalheAssocNcmMva(QString());
}

void DetalheAssocNcmMva::MarcaItens(const QStringList& chaves, bool marca) {
    // The key is read before any write, from the association row that the detail was opened from.
    // If it is empty the items are still updated and the association row is skipped.
    const QString linha = Campo(Assoc->DBGrid40, "CODIGO");
    Dm().Unidade([&] {
        // Marking also clears DEFINIDO_ANTEC, while unmarking leaves that column as it is. The
        // difference carries on below: an unmark does not take back the PASSOU value that an
        // earlier mark gave the row.
        AtualizaItensDasChaves(marca ? QStringLiteral("NAO_ANTECIPAR = 'S', DEFINIDO_ANTEC = NULL")
                                     : QStringLiteral("NAO_ANTECIPAR = 'N'"),
                               chaves);
        // The association row records that its items were marked.
        if (marca && !linha.isEmpty())
            Dm().ComandoNaUnidade({QStringLiteral("UPDATE ") + AUD_ENT105_AGRU_NCM2, QStringLiteral("SET PASSOU  = 2"),
                                   QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(linha)});
    });
}

void DetalheAssocNcmMva::Button55Click() {
    ComPrefixo("Button55Click", [this] {
        // Selected rows take precedence. With items 12 and 15 selected the question names "12, 15"
        // and just those are marked; with none selected the question covers the whole list, and
        // its keys are collected after a yes.
        QStringList chaves = Chaves(false);
        if (chaves.isEmpty()) {
            if (!Rotinasgerais::Pergunta(QStringLiteral("Marca para NÃO ANTECIPAR todos os registros abaixo"))) return;
            chaves = Chaves(true);
        } else if (!Rotinasgerais::Pergunta(QStringLiteral("Marcar para NÃO ANTECIPAR os ítens de entrada codigos ") +
                                            chaves.join(kJunta))) {
            return;
        }
        // Still empty when the whole list was accepted but the grid holds no rows, and then there
        // is nothing to write.
        if (chaves.isEmpty()) return;
        MarcaItens(chaves, true);
        AposGravar();
    });
}

void DetalheAssocNcmMva::Button45Click() {
    // Declared outside the lambda because the refills run after ComPrefixo has returned. A failure
    // in them is therefore not reported under the handler's name, and a failed write skips them
    // altogether.
    bool gravou = false;
    ComPrefixo("Button45Click", [&] {
        QStringList chaves = Chaves(false);
        bool sim;
        if (chaves.isEmpty()) {
            sim = Rotinasgerais::Pergunta(QStringLiteral("Marca para ANTECIPAR todos os registros abaixo"));
            if (sim) chaves = Chaves(true);
        } else {
            sim = Rotinasgerais::Pergunta(QStringLiteral("Marcar para ANTEIPAR os ítens de entrada codigos ") +
                                          chaves.join(kJunta));
        }
        if (sim && !chaves.isEmpty()) {
            MarcaItens(chaves, false);
            gravou = true;
        }
    });
    // The other two grids are refilled just after a write. AposGravar is not used because it would
    // return to the same item, while this handler ends on the first row.
    if (gravou) {
        Agrupada->AtualizaAgrupNcmCodMva(QString());
        Assoc->AtualizaTabAssocNcmMva(QString());
    }
    // Whatever the answers, the detail comes back from its first row.
    CsDetalheAssocNcmMva(QString());
}

QStringList DetalheAssocNcmMva::MontaAssocMvaDiversos() const {
    // Works on Assoc->Atual, not on the grid, so the caller must have loaded it from the current
    // row first. The rows get these fixed values instead of the code chosen, since that code may
    // have gone to just some of the group's items.
    QStringList l = AssociacaoNcmMva::ComandoLinhasDoGrupo(
        Assoc->Atual, {QStringLiteral("COD_MVA  = 999999"), QStringLiteral("PASSOU  = 99")});
    return l;
}

void DetalheAssocNcmMva::SemCodigoSelecionados() {
    const QStringList chaves = Chaves(false);
    QStringList l;
    // This text is shown in the question and is not executed. The write below builds its own
    // command in blocks, so a change to one has to be made in the other to keep the question true.
    l << QStringLiteral("UPDATE ") + AUD_ENT001_ITENS << QStringLiteral("SET COD_MVA  = NULL")
      << QStringLiteral("WHERE CODIGO IN ( ") + chaves.join(kJunta) + QStringLiteral(" )");
    if (!Rotinasgerais::Pergunta(l.join(QLatin1Char('\n')))) {
        AtualizaDetalheAssocNcmMva(QString());
        return;
    }
    // The association row is not written here; just the items lose their code.
    Dm().Unidade([&] { AtualizaItensDasChaves(QStringLiteral("COD_MVA = NULL"), chaves); });
    AposGravar();
}

void DetalheAssocNcmMva::Button64Click() {
    // The selection is checked here because SemCodigoSelecionados reads it again without testing
    // for an empty list.
    if (Chaves(false).isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas da grade para executar o comando \"SEM COD MVA\""));
        return;
    }
    SemCodigoSelecionados();
}

void DetalheAssocNcmMva::Button63Click() {
    fb::Query* item = LinhaAtual(DBGrid41);
    if (!item) return;
    const QString ncm = item->FieldByName(QStringLiteral("NCM")).AsString();
    if (AssociacaoNcmMva::FaltaDataEntConfirm()) return;
    // With the box ticked and an item of 2020 the lookup is asked for "01/01/2020"; unticked, it
    // gets an empty date. The year comes from the current item, even if the selected items are
    // others.
    const QString data =
        CheckBox16->isChecked() ? QStringLiteral("01/01/") + item->FieldByName(QStringLiteral("ANO")).AsString() : QString();
    fb::Query* linha = LinhaAtual(Assoc->DBGrid40);
    if (!linha) return;
    // The lookup and later MontaAssocMvaDiversos both work from this record, so it is loaded from
    // the grid on each click and not taken over from an earlier one.
    Assoc->Atual.CarregaDados(*linha);
    const QStringList chaves = Chaves(false);
    if (chaves.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas na grade abaixo selecionada"));
        return;
    }
    // Set after CarregaDados, which fills the same record. Items 101 and 102 give "101, 102", and
    // the same text appears in the question below.
    Assoc->Atual.FILTRO_IN = chaves.join(kJunta);
    const TInfMva mva = Consultas3().SelecionaMvaPeloNcm(data, Assoc->Atual);
    if (mva.Vazio()) return;
    // From here each kind of answer ends the handler on its own path: no code, a mark, or a
    // positive sub-item code. Just the last one reaches the assignment at the end.
    if (mva.SemCodigoMva()) {
        SemCodigoSelecionados();
        return;
    }
    // The two marks carry no sub-item.
    if (!mva.SubItem.Ok() || mva.SubItem.CODIGO <= 0) {
        // The values run opposite to the flag of MarcaItens: 0 marks the items NÃO ANTECIPAR and 1
        // unmarks them. Any other value writes nothing.
        if (mva.MarcaAntecipar != 0 && mva.MarcaAntecipar != 1) return;
        MarcaItens(chaves, mva.MarcaAntecipar == 0);
        AposGravar();
        return;
    }
    const QString codigo = QString::number(mva.SubItem.CODIGO);
    if (!Rotinasgerais::Pergunta(QStringLiteral("atribui o COD_NCM ") + codigo + QStringLiteral(" aos registros ") +
                                 Assoc->Atual.FILTRO_IN + QStringLiteral(" abaixo selecionados")))
        return;
    // The summary comes after the yes and before the unit of work begins, so no write is pending
    // while it is shown.
    if (CheckBox17->isChecked()) AssociacaoNcmMva::MostraResumoBusca(mva, Assoc->Atual, ncm);
    const QStringList linhas = MontaAssocMvaDiversos();
    // The code of the items and the values of their association rows are written together, so a
    // failure in the second step does not leave items with a code that their group does not
    // reflect.
    Dm().Unidade([&] {
        AtualizaItensDasChaves(QStringLiteral("COD_MVA = ") + codigo, chaves);
        AssociacaoNcmMva::RodaSalvando(linhas, "ExecSQLSalvaAgruNcm_2.txt");
    });
    AposGravar();
}
