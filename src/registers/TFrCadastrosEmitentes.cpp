// Tab 7 of the audit register window: the register of the emitters and
// recipients named on the audited company's notes (AUD_04_EMIT_DESTIN) and
// the parties of the imported NF-e notes that it does not hold yet.
//
// The register follows the window's protocol: an alteration or a deletion
// writes the row the operation started on; INSCRICAO and CNPJ are whole
// numbers checked before the question (a CNPJ typed with its points, slash
// and dash keeps its digits); an emitter that sends an entry note is not
// deleted. The transport writes every listed party that has a CNPJ in one
// transaction, keyed by its CNPJ; a party without CNPJ, or whose CNPJ is
// already a key of the register, is left out and named at the end.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QLineEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Literal;

namespace {

Tdmarquivos& ModuloEmitentes() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

Coluna ColunaEmit(const char* nome, const char* rotulo, Literal literal = Literal::Texto) {
    Coluna c{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
    c.documento = c.nome == QLatin1String("CNPJ");
    return c;
}

fb::Value Texto(const QString& t) { return t.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t)); }
fb::Value Inteiro(qint64 v) { return fb::Value(fb::Value::Storage(int64_t(v))); }

}  // namespace

// The register's definition: the thirty-one columns of the edit panel in
// the order of the table, the key from the table's procedure.
void RegistroEmitDestin(Definicao& d) {
    d.tituloPainel = QStringLiteral(" EDITA REGISTRO ");
    d.rotuloChave = QStringLiteral("Código:");
    d.textoSemLinha = QStringLiteral("nenhum registro selecionado");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação inválida: (");
    d.colunas = {
        ColunaEmit("INSCRICAO", "Inscrição:", Literal::Inteiro),
        ColunaEmit("CNPJ", "CNPJ:", Literal::Inteiro),
        ColunaEmit("NOME", "Nome:"),
        ColunaEmit("FANTASIA", "Fantasia:"),
        ColunaEmit("SITUACAO", "Situação:"),
        ColunaEmit("PORTE", "Porte:"),
        ColunaEmit("TIPO_SOCIETARIO", "Tipo Societário:"),
        ColunaEmit("REGIME_TRIBUTARIO", "Regime Tributário"),
        ColunaEmit("ATIVIDADE_ECONOMICA", "Atividade Econômica:"),
        ColunaEmit("DATA_CADASTRO", "Data Cadastro:"),
        ColunaEmit("END_LOGRAD_TIPO", "Tipo Logradouro"),
        ColunaEmit("END_LOGRAD_NOME", "Nome Logradouro:"),
        ColunaEmit("END_NUMERO", "Numero:"),
        ColunaEmit("END_BAIRRO", "Bairro:"),
        ColunaEmit("END_COMPLEM", "Complemento:"),
        ColunaEmit("END_CEP", "CEP:"),
        ColunaEmit("END_MUNICIPIO", "Município:"),
        ColunaEmit("END_UF", "uf:"),
        ColunaEmit("NUMERO_NIRE", "Numero Nire:"),
        ColunaEmit("CONTADOR_CRC_NUM", "Num. CRC Contador"),
        ColunaEmit("CONTADOR_CRC_UF", "UF CRC Contador:"),
        ColunaEmit("FONE_DDD", "DDD:"),
        ColunaEmit("FONE_NUMERO", "Fone Número"),
        ColunaEmit("EMAIL", "Email:"),
        ColunaEmit("ATIVID_CATEGORIA", "Categoria Atividade"),
        ColunaEmit("ATIVID_DESCRICAO", "Descrição Atividade"),
        ColunaEmit("REG_TRIB_DESCRIC", "Descrição Reg.Trib."),
        ColunaEmit("REG_TRIB_XXX", "Reg. Tributário XXX"),
        ColunaEmit("REG_TRIB_DATA", "Reg. Trib. Data"),
        // Where the notes place a party abroad.
        ColunaEmit("END_PAIS", "País:"),
        ColunaEmit("ID_ESTRANGEIRO", "Id Estrangeiro:"),
    };
}

void TFrCadastros::MontaExtrasEmitentes() {
    CadastroPagina* p = PaginaEmitDestin;
    p->MotivoNaoExcluir = [](const QString& codigo) { return ModuloEmitentes().MotivoNaoExcluirEmitDestin(codigo); };
    const auto botao = [this](CadastroPagina* pagina, const char* nome, const char* rotulo, std::function<void()> acao) {
        auto* b = new QPushButton(QString::fromUtf8(rotulo), pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        pagina->BarraBotoes->insertWidget(pagina->BarraBotoes->count() - 1, b);
        if (acao) connect(b, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        return b;
    };
    BitBtn31 = botao(p, "BitBtn31", "Importa dos XML´s", [this] { BitBtn31Click(); });
    // Neither has an action.
    BitBtn32 = botao(p, "BitBtn32", "Importa do ZUF", {});
    BitBtn33 = botao(p, "BitBtn33", "Importa das OS´s", {});
    BitBtn32->setEnabled(false);
    BitBtn33->setEnabled(false);
    BitBtn124 = botao(p, "BitBtn124", "Situação Tributária", [this] { BitBtn124Click(); });
    BitBtn35 = botao(PaginaXmlEmitDestin, "BitBtn35", "Transporta", [this] { BitBtn35Click(); });

    disconnect(p->BotaoOk, &QPushButton::clicked, nullptr, nullptr);
    connect(p->BotaoOk, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn29Click(); }); });
    connect(DBGrid27, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { registros::ExecutaTratando([this, coluna] { DBGrid27TitleClick(coluna); }); });
}

void TFrCadastros::BitBtn29Click() {
    CadastroPagina* p = PaginaEmitDestin;
    // Only a CNPJ written with its own punctuation is reduced: anything else
    // is refused as typed.
    if (QLineEdit* cnpj = p->Edit(QStringLiteral("CNPJ"))) {
        static const QRegularExpression pontuado(QStringLiteral("^\\s*[0-9][0-9./\\- ]*\\s*$"));
        if (pontuado.match(cnpj->text()).hasMatch()) cnpj->setText(Rotinasgerais::SoDigitos(cnpj->text()));
    }
    p->Salva();
}

void TFrCadastros::DBGrid27TitleClick(int coluna) { AbreEmitDestin(DBGrid27->Column(coluna).FieldName()); }

void TFrCadastros::BitBtn31Click() { PaginaXmlEmitDestin->PreparaTela(QString()); }

void TFrCadastros::BitBtn35Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("transporta emitentes e destinatários dos XML´s para o módulo auditoria")))
        return;
    Tdmarquivos& dm = ModuloEmitentes();
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    struct Parte {
        qint64 cnpj, inscricao;
        QString nome, fantasia, logradouro, numero, complemento, bairro, cep, municipio, uf;
    };
    QList<Parte> partes;
    QStringList fora;
    fb::Query* q = PaginaXmlEmitDestin->Dados();
    if (q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next()) {
            const fb::Query& l = *q;
            const auto campo = [&l](const char* nome) { return l.FieldByName(QLatin1String(nome)).AsString(); };
            const QString digitos = Rotinasgerais::SoDigitos(campo("CNPJ_XML"));
            bool ok = false;
            const qint64 cnpj = digitos.left(18).toLongLong(&ok);
            if (digitos.isEmpty() || !ok || digitos.size() > 18) {
                fora << campo("NOME") + QStringLiteral(" - sem CNPJ");
                continue;
            }
            const QString ie = Rotinasgerais::SoDigitos(campo("IE"));
            // An IE without digits ("ISENTO") is kept as 0.
            partes << Parte{cnpj,
                            ie.isEmpty() || ie.size() > 18 ? 0 : ie.toLongLong(),
                            campo("NOME"),
                            campo("FANT"),
                            campo("LGR"),
                            campo("NRO"),
                            campo("CPL"),
                            campo("BAIRRO"),
                            campo("CEP"),
                            campo("XMUN"),
                            campo("UF")};
        }
    }

    fb::BoundCommand existe(*dm.db(), *dm.tr(),
                            QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + Geralbrevanton::AUD_04_EMIT_DESTIN +
                                QStringLiteral(" WHERE CODIGO = ?"));
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD_04_EMIT_DESTIN +
                                QStringLiteral(" (CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, "
                                               "END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, "
                                               "END_MUNICIPIO, END_UF) VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?)"));
    try {
        dm.Unidade([&] {
            for (const Parte& r : std::as_const(partes)) {
                // The key is the CNPJ: a register row that already holds it
                // as its key keeps it.
                if (!existe.FirstRow({Inteiro(r.cnpj)}).empty()) {
                    fora << r.nome + QStringLiteral(" - CNPJ ") + QString::number(r.cnpj) +
                                QStringLiteral(" já é código de outro registro");
                    continue;
                }
                insere.Execute({Inteiro(r.cnpj), Inteiro(r.inscricao), Inteiro(r.cnpj), Texto(r.nome), Texto(r.fantasia),
                                Texto(r.logradouro), Texto(r.numero), Texto(r.complemento), Texto(r.bairro),
                                Texto(r.cep), Texto(r.municipio), Texto(r.uf)});
            }
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn35Click: ") + registros::TextoFalha(e) +
                                      QStringLiteral("\nnenhum emitente foi transportado"));
    }
    PaginaXmlEmitDestin->Libera();
    MostraPagina(PaginaEmitDestin);
    AbreEmitDestin(QString());
    QString texto = QStringLiteral("operação concluida");
    if (!fora.isEmpty())
        texto += QStringLiteral("\nnão transportados:\n") + fora.join(QLatin1Char('\n'));
    ui::dialogs().Message(texto);
}
