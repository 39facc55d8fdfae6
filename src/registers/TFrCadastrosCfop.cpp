// The CFOP register page of the audit register window: the code box and the
// questions before a save, the check before a CFOP is added or its code
// changed, and its text file (CODIGO;TIPO;DESCRICAO, one CFOP a line, CR LF,
// a field holding ";" between quotes),
// written whole and read back whole: an import checks every line first and
// writes in one transaction.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "text/Cp1252.h"
#include "text/Citacao.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include "text/LeitorLinhas.h"
#include "text/EscritorArquivo.h"

#include <algorithm>

namespace {

const QString kArquivoCfops = QStringLiteral("\\ExportaCFOPs.txt");
const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");

bool Inteiro(const QString& texto, qint64& valor) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

}  // namespace

bool CodigoCfopDoArquivo(const QString& texto, qint64& valor) {
    static const QRegularExpression forma(QStringLiteral("^[1-9][0-9]{3}$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

bool TFrCadastros::ConsisteCadCfop() {
    registros::CadastroPagina* p = PaginaCfop;
    const int op = p->Op;
    if (op != 1 && op != 2) return true;
    const QString codigo = p->EditChave->text().trimmed();
    qint64 n = 0;
    // A code that is no whole number is refused by the save itself.
    if (!Inteiro(codigo, n)) return true;
    if (op == 2 && codigo == CodigoCfopLembrado.trimmed()) return true;
    const TInfCfop existente = dmarquivos->ObtemDadosCfop(codigo);
    if (!existente.Ok()) return true;
    QStringList linhas;
    existente.Descreve(linhas);
    const QString texto =
        op == 1 ? QStringLiteral("CFOP ") + codigo + QStringLiteral(" não pode ser incluso pois JÁ ESTÁ CADASTRADO.\nvide dados cadastrado\n\n")
                : QStringLiteral("CFOP ") + CodigoCfopLembrado + QStringLiteral(" não pode ser alterado para ") + codigo +
                      QStringLiteral(" pois este JÁ ESTÁ CADASTRADO.\nvide dados\n\n");
    ui::dialogs().Message(texto + linhas.join(QLatin1Char('\n')));
    return false;
}

void TFrCadastros::PreencheChaveCfop(int op) {
    registros::CadastroPagina* p = PaginaCfop;
    QLineEdit* e = p->EditChave;
    if (op == 1) {
        e->setMaxLength(4);
        CodigoCfopLembrado = QString();
        return;
    }
    // A code stored of other than four digits (by an older import) is shown
    // as stored, not cut to the four a new code takes.
    const fb::Query* q = p->Dados();
    const QString guardado = q ? q->FieldByName(QStringLiteral("CODIGO")).AsString() : e->text();
    e->setMaxLength(std::max(4, int(guardado.size())));
    e->setText(guardado);  // janela: the page's key box, a line edit
    CodigoCfopLembrado = guardado;
}

bool TFrCadastros::PerguntaCadCfop(int op, const QString& codigo) {
    registros::CadastroPagina* p = PaginaCfop;
    const QString proposta = QStringLiteral("você está propondo uma ");
    const QString confirma = QStringLiteral(". Confirma esta operação");
    if (op == 3) return Rotinasgerais::Pergunta(proposta + QStringLiteral("EXCLUSÃO do CFOP ") + codigo + confirma);
    return Rotinasgerais::Pergunta(proposta + p->TextoOperacao() + confirma) &&
           Rotinasgerais::Pergunta(p->TextoComando(op, codigo));
}

void TFrCadastros::Button190Click() {
    Tdmarquivos& dm = *dmarquivos;
    dm.SaveDialog1.FileName = MontaCaminho(Geralbrevanton::PastaPreencheTabelas(), kArquivoCfops);
    dm.SaveDialog1.Filter = kFiltroTxt;
    if (!dm.SaveDialog1.Execute()) return;
    ExportaCadCfop(dm.SaveDialog1.FileName);
    ui::dialogs().Message(QStringLiteral("registros exportados para \n") + dm.SaveDialog1.FileName);
}

void TFrCadastros::ExportaCadCfop(const QString& arquivo) {
    Tdmarquivos& dm = *dmarquivos;
    consulta::ParEmprestado par(dm.Aud_AbreCadCfop(QString(), TInfFiltro()));
    fb::Query& q = *par.q();
    QByteArray conteudo;
    const QString sep = QStringLiteral(";");
    for (q.First(); !q.Eof(); q.Next()) {
        const QString linha = q.FieldByName(QStringLiteral("CODIGO")).AsString() + sep +
                              Rotinasgerais::CampoCsvSemAspas(q.FieldByName(QStringLiteral("TIPO")).AsString(), sep) + sep +
                              Rotinasgerais::CampoCsvSemAspas(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), sep);
        conteudo += text::Cp1252::encode(linha) + "\r\n";
    }
    QString erro;
    if (!text::GravaArquivo(arquivo, conteudo, &erro)) throw registros::ErroCadastro(erro);
}

void TFrCadastros::Button191Click() {
    Tdmarquivos& dm = *dmarquivos;
    dm.OpenDialog1.FileName = MontaCaminho(Geralbrevanton::PastaPreencheTabelas(), kArquivoCfops);
    dm.OpenDialog1.Filter = kFiltroTxt;
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    // leitura: only checks that the file opens; ImportaCadCfop reads it through LeLinhasArquivo
    if (QFile f(arquivo); !f.open(QIODevice::ReadOnly)) {
        ui::dialogs().Message(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return;
    }
    QString semFim;
    const int puladas = ImportaCadCfop(arquivo, &semFim);
    QString texto = QStringLiteral("registros importados de \n") + arquivo;
    if (puladas > 0)
        texto += QStringLiteral("\n") + QString::number(puladas) +
                 QStringLiteral(" CFOP(s) já cadastrado(s), não importado(s)");
    if (!semFim.isEmpty()) texto += QStringLiteral("\n") + semFim;
    ui::dialogs().Message(texto);
}

int TFrCadastros::ImportaCadCfop(const QString& arquivo, QString* semFim) {
    Tdmarquivos& dm = *dmarquivos;
    LinhasImporta.clear();
    text::RelatorioLeitura leitura;
    if (!PreencheTabelasApl::LeLinhasArquivo(arquivo, LinhasImporta, leitura))
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
    const auto recusa = [&arquivo](int linha, const QString& motivo) {
        return registros::ErroCadastro(QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(" do arquivo [") +
                                       arquivo + QStringLiteral("]: ") + motivo +
                                       QStringLiteral("; nenhum CFOP foi importado"));
    };
    QSet<qint64> registrados;
    {
        consulta::ParEmprestado par(dm.pool().PegaQueryLivre());
        fb::Query& q = *par.q();
        q.setSql(QStringLiteral("SELECT CODIGO FROM AUD_14_CAD_CFOP"));
        q.Open();
        for (; !q.Eof(); q.Next()) registrados.insert(q.Fields(0).AsInt64());
    }
    struct Cfop {
        int linha;
        qint64 codigo;
        QString tipo, descricao;
    };
    // A NUL would go into a description as it stands.
    for (int i = 0; i < LinhasImporta.size(); ++i)
        if (const QString nul = Rotinasgerais::ByteNulDaLinha(LinhasImporta[i]); !nul.isEmpty()) throw recusa(i + 1, nul);
    QList<Cfop> novos;
    int puladas = 0;
    for (int i = 0; i < LinhasImporta.size(); ++i) {
        const QString& linha = LinhasImporta[i];
        if (linha.trimmed().isEmpty()) continue;
        if (!Rotinasgerais::SeparaCamposCsv(CamposLinha, linha, QLatin1Char(';')))
            throw recusa(i + 1, QStringLiteral("aspas sem fechamento"));
        if (CamposLinha.size() < 3) throw recusa(i + 1, QStringLiteral("menos de três campos"));
        Cfop c{i + 1, 0, CamposLinha[1].trimmed(), CamposLinha[2].trimmed()};
        if (!CodigoCfopDoArquivo(CamposLinha[0], c.codigo))
            throw recusa(i + 1, QStringLiteral("CODIGO inválido (") + text::Cita(CamposLinha[0]) +
                                    QStringLiteral("): o CFOP tem quatro dígitos, de 1000 a 9999"));
        if (registrados.contains(c.codigo)) {
            ++puladas;
            continue;
        }
        registrados.insert(c.codigo);
        novos << c;
    }
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (?, ?, ?)"));
    const auto texto = [](const QString& t) { return t.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t)); };
    for (const Cfop& c : std::as_const(novos)) {
        if (c.tipo.size() > insere.TextWidth(1)) throw recusa(c.linha, QStringLiteral("TIPO longo demais (") + text::Cita(c.tipo) + QLatin1Char(')'));
        if (c.descricao.size() > insere.TextWidth(2)) throw recusa(c.linha, QStringLiteral("DESCRICAO longa demais"));
    }
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const Cfop& c : std::as_const(novos))
            insere.Execute({fb::Value(fb::Value::Storage(int64_t(c.codigo))), texto(c.tipo), texto(c.descricao)});
    });
    AbreCadCfop(QString());
    // A last line without its end is stored as read, and named.
    if (semFim) *semFim = leitura.Aviso();
    return puladas;
}
