# fish completion for zuleko: the options, then files and folders.
# Installed as share/fish/vendor_completions.d/zuleko.fish.

# True once "--" stands before the word being completed: every later
# argument is a path, even one that looks like an option.
function __zuleko_paths_only
    contains -- -- (commandline -opc)[2..-1]
end

# True when the word being completed starts with "/", as the program's own
# options and absolute paths do: both are offered then.
function __zuleko_slash_word
    string match -q -- '/*' (commandline -ct)
end

# True when the word being completed starts with "-".
function __zuleko_dash_word
    string match -q -- '-*' (commandline -ct)
end

set -l options 'not __zuleko_paths_only'
complete -c zuleko -n $options -s h -l help -d 'show the help'
complete -c zuleko -n $options -s V -l version -d 'print the name and version'
complete -c zuleko -n $options -s n -l dry-run -d 'print the list that would be asked, rename nothing'
complete -c zuleko -n $options -l edit -d 'ask in the text editor: delete a line to leave it out, type over a new name'
complete -c zuleko -n $options -s r -l recursive -d 'list the folders after it with every folder below them'
complete -c zuleko -n $options -l dirnames -d 'rename the folders listed too'
complete -c zuleko -n "$options; and __zuleko_dash_word" -a '--' -d 'every later argument is a path'

set -l slash "$options; and __zuleko_slash_word"
complete -c zuleko -n $slash -a /help -d 'show the help'
complete -c zuleko -n $slash -a /silent -d 'no messages, no question: rename at once'
complete -c zuleko -n $slash -a /nocap -d 'no capitals'
complete -c zuleko -n $slash -a /nodic -d 'leave out the dictionary words'
complete -c zuleko -n $slash -a /nofilt -d 'also list desktop.ini, Thumbs.db, Folder.jpg'
complete -c zuleko -n $slash -a /subdirs -d 'list the folders after it with every folder below them'
complete -c zuleko -n $slash -a /dirnames -d 'rename the folders listed too'
complete -c zuleko -n $slash -a /prog -d 'list the folder that holds the program'
complete -c zuleko -n $slash -a /work -d 'list the current folder'
