#include "queries/builder/TextoArquivo.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QPlainTextEdit>

namespace montasql {

bool LeTextoArquivo(const QString& arquivo, TextoArquivo& texto, QString& motivo, bool utf8) {
    texto = TextoArquivo();
    text::LeitorLinhas leitor(arquivo, utf8 ? text::EntregaUtf8::ComoEstao : text::EntregaUtf8::EmCp1252);
    const QFileDevice& f = *leitor.Arquivo();
    if (!leitor.Aberto()) {
        motivo = Rotinasgerais::MotivoFalhaArquivo(f);
        return false;
    }
    // A file read as UTF-8 is taken as it is; one in the code page has its
    // lines written in UTF-8 handed out in it.
    QByteArrayView linha;
    QStringList linhas;
    while (leitor.Proxima(linha))
        linhas << (utf8 ? QString::fromUtf8(linha) : text::Cp1252::decode(linha.data(), linha.size()));
    if (f.error() != QFileDevice::NoError) {
        motivo = Rotinasgerais::MotivoFalhaArquivo(f);
        return false;
    }
    const text::RelatorioLeitura& leitura = leitor.Relatorio();
    if (!leitura.LinhasComNul().isEmpty()) {
        const text::RelatorioLeitura::LinhaNul& nul = leitura.LinhasComNul().first();
        texto.recusa = text::AvisoLinhaComNul(nul.linha, nul.posicao);
        return true;
    }
    texto.vazio = leitura.LinhasEmBranco() == leitura.Linhas();
    if (!texto.vazio) texto.linhas = std::move(linhas);
    texto.aviso = leitura.Aviso();
    return true;
}

}  // namespace montasql
